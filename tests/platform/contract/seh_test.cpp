// The per-thread hook that turns processor faults into C++ exceptions: the
// translator runs on the faulting thread with the fault's record, and the exception
// it throws unwinds the faulting frames to the nearest handler.
#include <gtest/gtest.h>

#include <functional>

#include "platform/seh.h"
#include "tests/support/FaultHelpers.h"

namespace {

// Holds what the translator read from the fault: the code it was called with, the record's own
// code, and the first two ExceptionInformation entries when the record carries at least two.
// accessKind starts at all ones, so a record without those entries can never pass for a read,
// which is 0.
struct Translated {
  unsigned int code = 0;
  DWORD recordCode = 0;
  ULONG_PTR accessKind = ~ULONG_PTR{0};
  ULONG_PTR accessAddress = 0;
};

// Runs on the faulting thread as its translator. It copies out what it can and throws the copy by
// value, so each test's catch clause sees a Translated. With a null pointer or a null record the
// defaults stay.
void Translate(unsigned int code, EXCEPTION_POINTERS* pointers) {
  Translated t;
  t.code = code;
  if (pointers && pointers->ExceptionRecord) {
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    t.recordCode = record.ExceptionCode;
    if (record.NumberParameters >= 2) {
      t.accessKind = record.ExceptionInformation[0];
      t.accessAddress = record.ExceptionInformation[1];
    }
  }
  throw t;
}

class FaultTranslation : public ::testing::Test {
 protected:
  // The translator is per thread, so it is installed around each test and the one it replaced is
  // put back afterwards; otherwise one test's translator would stay on the thread for the next.
  void SetUp() override { previous_ = _set_se_translator(Translate); }
  void TearDown() override { _set_se_translator(previous_); }

 private:
  _se_translator_function previous_ = nullptr;
};

TEST_F(FaultTranslation, FaultsBecomeTheTranslatorsExceptionAndUnwindTheFaultingFrames) {
  const struct {
    const char* name;
    std::function<void()> fault;
    DWORD code;
  } cases[] = {
      {"invalid read", [] { faults::ReadInvalidAddress(); }, EXCEPTION_ACCESS_VIOLATION},
      {"integer division by zero", [] { volatile int kept = faults::DivideByZero(7); (void)kept; },
       EXCEPTION_INT_DIVIDE_BY_ZERO},
      {"illegal instruction", [] { faults::IllegalInstruction(); }, EXCEPTION_ILLEGAL_INSTRUCTION},
  };
  for (const auto& c : cases) {
    bool destroyed = false;
    try {
      // Local's destructor runs only if the thrown Translated unwinds through this try block's
      // frame, so destroyed is true only when the fault left its frames the way an ordinary throw
      // does.
      struct Local {
        bool& flag;
        ~Local() { flag = true; }
      } local{destroyed};
      c.fault();
      // Reached only if the faulting call returned normally.
      ADD_FAILURE() << c.name << ": no fault";
    } catch (const Translated& t) {
      EXPECT_EQ(c.code, t.code) << c.name;
      EXPECT_EQ(c.code, t.recordCode) << c.name;
    }
    EXPECT_TRUE(destroyed) << c.name << ": the frames between the fault and the handler were not unwound";
  }
}

TEST_F(FaultTranslation, AnInvalidAccessTellsWhatWasTouched) {
  try {
    faults::ReadInvalidAddress();
    ADD_FAILURE() << "no fault";
  } catch (const Translated& t) {
    EXPECT_EQ(0u, t.accessKind);  // a read
    EXPECT_EQ(faults::invalidAddress, t.accessAddress);
  }
}

TEST_F(FaultTranslation, SettingATranslatorReturnsTheOneItReplaces) {
  // SetUp installed Translate, so this first call returns it. The second call returns the nullptr
  // just set, which leaves Translate in place for TearDown to replace with previous_.
  EXPECT_EQ(&Translate, _set_se_translator(nullptr));
  EXPECT_EQ(nullptr, _set_se_translator(Translate));
}

}  // namespace
