#ifndef ShapeAlgo_ToolContainer_HeaderFile
#define ShapeAlgo_ToolContainer_HeaderFile

#include <ShapeFix_EdgeProjAux.hxx>

//! Makers of the healing tools that translators ask the container for.
class ShapeAlgo_ToolContainer : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeAlgo_ToolContainer, Standard_Transient)
public:
  ShapeAlgo_ToolContainer() = default;
  //! A new ShapeFix_EdgeProjAux.
  virtual quorvane::handle<ShapeFix_EdgeProjAux> EdgeProjAux() const { return new ShapeFix_EdgeProjAux(); }
};

#endif
