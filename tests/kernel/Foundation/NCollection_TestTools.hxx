#ifndef NCollection_TestTools_HeaderFile
#define NCollection_TestTools_HeaderFile

#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

//! Runs theAction and checks that it raises a kernel failure of run-time
//! type theType with exactly theMessage.
inline ::testing::AssertionResult RaisesFailure(const std::function<void()>& theAction,
                                               const std::string& theType,
                                               const std::string& theMessage)
{
  try
  {
    theAction();
  }
  catch (const Standard_Failure& theFailure)
  {
    const std::string aType = theFailure.DynamicType()->Name();
    const std::string aMessage = theFailure.GetMessageString();
    if (aType == theType && aMessage == theMessage)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "raised " << aType << " \"" << aMessage << "\", expected "
                                         << theType << " \"" << theMessage << "\"";
  }
  return ::testing::AssertionFailure() << "nothing raised, expected " << theType << " \"" << theMessage << "\"";
}

//! One row of an exception table.
struct FailureCase
{
  const char* Name;
  std::function<void()> Action;
  const char* Type;
  const char* Message;
};

inline void CheckFailures(const std::initializer_list<FailureCase>& theCases)
{
  for (const FailureCase& aCase : theCases)
    EXPECT_TRUE(RaisesFailure(aCase.Action, aCase.Type, aCase.Message)) << "case: " << aCase.Name;
}

#endif
