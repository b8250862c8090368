// Checks shared by the tests of the makers (gce, GC, GCE2d): a maker not
// done reports why, and its Value() raises StdFail_NotDone with its text.
#ifndef gce_MakerChecks_HeaderFile
#define gce_MakerChecks_HeaderFile

#include <StdFail_NotDone.hxx>
#include <gce_ErrorType.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace MakerTest
{
  //! Checks that theMaker is not done for theStatus and that Value() says so.
  template <class Maker>
  void ExpectNotDone(const Maker& theMaker, const gce_ErrorType theStatus, const std::string& theClass)
  {
    EXPECT_FALSE(theMaker.IsDone());
    EXPECT_EQ(theMaker.Status(), theStatus);
    try
    {
      theMaker.Value();
      ADD_FAILURE() << "Value() of a maker not done returned";
    }
    catch (const StdFail_NotDone& theErr)
    {
      EXPECT_EQ(std::string(theErr.GetMessageString()), theClass + "::Value() - not done");
    }
  }

  //! A row of a table of refused inputs.
  struct RefusalCase
  {
    const char* Name;
    std::function<void()> Check;
  };

  inline void PrintTo(const RefusalCase& theCase, std::ostream* theOs) { *theOs << theCase.Name; }
}

#endif
