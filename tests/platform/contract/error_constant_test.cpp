// wingdi's ERROR (0) must never replace the host's (32768): a "return ERROR" that
// compiled into 0 would report every failure as SUCCESS.
#include <gtest/gtest.h>

#include "tests/platform/contract/ErrorOrder.h"

TEST(ErrorConstant, TheHostsValueWhateverTheIncludeOrder) {
  EXPECT_EQ(32768, ErrorWithHostTypesFirst());
  EXPECT_EQ(32768, ErrorWithSystemHeadersFirst());
  EXPECT_NE(SuccessWithHostTypesFirst(), ErrorWithHostTypesFirst());
}
