// What the tests of intersections and projections share.
#ifndef GeomInt_TestTools_HeaderFile
#define GeomInt_TestTools_HeaderFile

#include <Standard_Failure.hxx>

#include <functional>
#include <string>

namespace GeomIntTest
{
  //! The text of the kernel error theCall raises, or "no error".
  inline std::string FailureText(const std::function<void()>& theCall)
  {
    try
    {
      theCall();
    }
    catch (const Standard_Failure& theError)
    {
      return theError.GetMessageString();
    }
    return "no error";
  }
}

#endif
