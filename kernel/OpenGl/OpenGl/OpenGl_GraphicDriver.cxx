#include <OpenGl_GraphicDriver.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Structure.hxx>
#include <OpenGl_View.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_GraphicDriver::OpenGl_GraphicDriver(const quorvane::handle<Aspect_DisplayConnection>& theDisp,
                                           Standard_Boolean theToInitialize)
: myDisplayConnection(theDisp),
  myCaps(new OpenGl_Caps()),
  myEglDisplay(nullptr),
  myEglContext(nullptr),
  myEglConfig(nullptr),
  myEglSurface(nullptr),
  myUIDGenerator(0)
{
  if (theToInitialize)
    InitContext();
}

OpenGl_GraphicDriver::~OpenGl_GraphicDriver() {}

Standard_Boolean OpenGl_GraphicDriver::InitContext()
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::InitContext");
}

void OpenGl_GraphicDriver::ReleaseContext()
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::ReleaseContext");
}

Standard_Integer OpenGl_GraphicDriver::InquireLimit(Graphic3d_TypeOfLimit theType) const
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::InquireLimit");
}

quorvane::handle<Graphic3d_CStructure> OpenGl_GraphicDriver::CreateStructure(const quorvane::handle<Graphic3d_StructureManager>& theManager)
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::CreateStructure");
}

void OpenGl_GraphicDriver::RemoveStructure(quorvane::handle<Graphic3d_CStructure>& theCStructure)
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::RemoveStructure");
}

quorvane::handle<Graphic3d_CView> OpenGl_GraphicDriver::CreateView(const quorvane::handle<Graphic3d_StructureManager>& theManager)
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::CreateView");
}

void OpenGl_GraphicDriver::RemoveView(const quorvane::handle<Graphic3d_CView>& theView)
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::RemoveView");
}

void OpenGl_GraphicDriver::TextSize(const quorvane::handle<Graphic3d_CView>& theView, Standard_CString theText, Standard_ShortReal theHeight, Standard_ShortReal& theWidth, Standard_ShortReal& theAscent, Standard_ShortReal& theDescent) const
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::TextSize");
}

const quorvane::handle<OpenGl_Context>& OpenGl_GraphicDriver::GetSharedContext(Standard_Boolean theBound) const
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::GetSharedContext");
}

Standard_Boolean OpenGl_GraphicDriver::initEglDisplay(TCollection_AsciiString& theReason)
{
  throw Standard_NotImplemented("OpenGl_GraphicDriver::initEglDisplay");
}

