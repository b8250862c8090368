#ifndef ShapePrimitive_HeaderFile
#define ShapePrimitive_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

//! Highlights one element while measuring: a point, a circle (with its
//! centre), another curve, a plane region, or a face, edge or shape of the
//! model. White over the model in the top layer; curves and planes
//! translucent and hatched, shapes opaque (edges 4 pixels wide). Display
//! mode 0 only; cannot be picked. The setters do not recompute: the
//! caller redisplays.
class ShapePrimitive : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(ShapePrimitive, AIS_InteractiveObject)
public:
  //! Ring markers WHITE scale 3; top layer.
  ShapePrimitive();
  ~ShapePrimitive() override;

  void SetPoint(const gp_Pnt& thePoint);
  //! The geometry is shared, not copied.
  void SetCircle(const quorvane::handle<Geom_Circle>& theCircle);
  void SetLine(const quorvane::handle<Geom_Curve>& theCurve);
  void SetPlane(const quorvane::handle<Geom_Plane>& thePlane);
  //! The shape's TShape, location and orientation.
  void SetShape(const TopoDS_Shape& theShape);

  //! The drawn region of a plane primitive; void draws nothing.
  const Bnd_Box& PlaneExtent() const { return myPlaneExtent; }
  void SetPlaneExtent(const Bnd_Box& theBox) { myPlaneExtent = theBox; }
  //! What is drawn: a Geom_CartesianPoint, Geom_Circle, Geom_Curve,
  //! Geom_Plane or TopoDS_TShape; null before any setter.
  const quorvane::handle<Standard_Transient>& Primitive() const { return myPrimitive; }

  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

protected:
  //! Mode 0 by the primitive's kind: point marker; circle (deviation 1e-5,
  //! restored afterwards) and its centre; curve; plane rectangle of the
  //! extent and its outline; shape shaded, else as wires; else nothing.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

  //! Translucent (0.2) white hatch at 135 degrees with polygon offset
  //! (fill, -5, 10); inherited line aspect.
  void setPrimitiveStyle();
  //! White solid lines 4 wide and opaque white faces; top layer.
  void setTopologyStyle();

protected:
  quorvane::handle<Standard_Transient> myPrimitive;
  Bnd_Box myPlaneExtent;
  TopLoc_Location myLocation;
  TopAbs_Orientation myOrientation;
  quorvane::handle<Prs3d_LineAspect> myPrimLineAspect; //!< never filled: the inherited line aspect serves
  quorvane::handle<Prs3d_ShadingAspect> myPrimShadingAspect;
  quorvane::handle<Prs3d_LineAspect> myTopoLineAspect;
  quorvane::handle<Prs3d_ShadingAspect> myTopoShadingAspect;
};

#endif
