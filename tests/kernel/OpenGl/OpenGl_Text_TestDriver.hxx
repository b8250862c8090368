// The driver of the text and atlas tests: an own (EGL) context.
#ifndef OpenGl_Text_TestDriver_HeaderFile
#define OpenGl_Text_TestDriver_HeaderFile

#include <OpenGl_GraphicDriver.hxx>
#include <Standard_NotImplemented.hxx>

namespace OpenGl_Text_TestDriver
{
  //! A driver with its own context; null while the driver's context is
  //! not built in this tree (the tests are then skipped).
  inline quorvane::handle<OpenGl_GraphicDriver> Make()
  {
    try
    {
      return new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_True);
    }
    catch (const Standard_NotImplemented&)
    {
      return quorvane::handle<OpenGl_GraphicDriver>();
    }
  }
}

#endif
