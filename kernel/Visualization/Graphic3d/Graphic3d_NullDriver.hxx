#ifndef Graphic3d_NullDriver_HeaderFile
#define Graphic3d_NullDriver_HeaderFile

#include <Graphic3d_CView.hxx>
#include <Graphic3d_GraphicDriver.hxx>

//! A driver that draws nothing: views and structures keep all their data,
//! so that presentations, selection and view fitting work without a
//! display. It answers the limits it can honour (any number of views,
//! lights and planes as data) and reports no rendering capability.
class Graphic3d_NullDriver : public Graphic3d_GraphicDriver
{
  QRV_DEFINE_RTTI(Graphic3d_NullDriver, Graphic3d_GraphicDriver)
public:
  Graphic3d_NullDriver() {}

  Standard_Integer InquireLimit(Graphic3d_TypeOfLimit theType) const override;

  quorvane::handle<Graphic3d_CView> CreateView(const quorvane::handle<Graphic3d_StructureManager>& theManager) override;
};

#endif
