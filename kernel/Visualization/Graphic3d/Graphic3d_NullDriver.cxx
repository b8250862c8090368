#include <Graphic3d_NullDriver.hxx>

Standard_Integer Graphic3d_NullDriver::InquireLimit(Graphic3d_TypeOfLimit theType) const
{
  switch (theType)
  {
    // Data limits: what the views can hold, not what a GPU could draw.
    case Graphic3d_TypeOfLimit_MaxNbLights:     return 8;
    case Graphic3d_TypeOfLimit_MaxNbClipPlanes: return 8;
    case Graphic3d_TypeOfLimit_MaxNbViews:      return 10000;
    // Nothing is rendered: no texture, dump, multisampling or shading capability.
    default: break;
  }
  return 0;
}

quorvane::handle<Graphic3d_CView> Graphic3d_NullDriver::CreateView(const quorvane::handle<Graphic3d_StructureManager>& theManager)
{
  quorvane::handle<Graphic3d_CView> aView = new Graphic3d_CView(theManager);
  registerView(aView.get());
  return aView;
}
