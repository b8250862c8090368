#ifndef ShapeAlgo_AlgoContainer_HeaderFile
#define ShapeAlgo_AlgoContainer_HeaderFile

#include <Geom_Surface.hxx>
#include <ShapeAlgo_ToolContainer.hxx>
#include <TopoDS_Shape.hxx>

//! The healing operations that translators reach through one container.
class ShapeAlgo_AlgoContainer : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeAlgo_AlgoContainer, Standard_Transient)
public:
  ShapeAlgo_AlgoContainer();

  const quorvane::handle<ShapeAlgo_ToolContainer>& ToolContainer() const { return myTC; }
  void SetToolContainer(const quorvane::handle<ShapeAlgo_ToolContainer>& theTC)
  {
    if (!theTC.IsNull())
      myTC = theTC;
  }

  //! theShape with every B-spline face surface that is only C0 raised to
  //! C1 within theTol (knot removal; where that fails, the face is left
  //! as it is). Faces not changed keep their TShape.
  virtual TopoDS_Shape C0ShapeToC1Shape(const TopoDS_Shape& theShape, const Standard_Real theTol) const;
  //! ShapeCustom_Surface(theSurf).ConvertToPeriodic(false, -1): null when
  //! the surface does not close.
  virtual quorvane::handle<Geom_Surface> ConvertToPeriodic(const quorvane::handle<Geom_Surface>& theSurf) const;

private:
  quorvane::handle<ShapeAlgo_ToolContainer> myTC;
};

#endif
