#ifndef Tavrix_RadialDimension_HeaderFile
#define Tavrix_RadialDimension_HeaderFile

#include <Tavrix_Dimension.h>
#include <Tavrix_SingleSegments.h>

//! A radius or diameter (plain or spherical) shown in the view: the value
//! label joined by one leader with an arrow to a point on a circle. The
//! circle comes from an edge, a wire, a planar face bounded by circles, or
//! a cylindrical, spherical or round face; the plane can turn towards the
//! viewer.
class Tavrix_RadialDimension : public Tavrix_Dimension
{
  QRV_DEFINE_RTTI(Tavrix_RadialDimension, Tavrix_Dimension)
public:
  //! Standard_ConstructionError for the types linear, angle and square.
  Tavrix_RadialDimension(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType);
  //! At thePoint in thePlane; the text next to the point.
  Tavrix_RadialDimension(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Ax2& thePlane,
                         Tavrix_TypeOfDimension theType);
  //! On the circle of theShape, in thePlane; invalid (draws nothing) when
  //! the shape gives no circle.
  Tavrix_RadialDimension(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape, const gp_Ax2& thePlane,
                         Tavrix_TypeOfDimension theType);

  //! The circle of a shape and a point on it; false for shapes without one.
  static bool CalculateAttachPoint(const TopoDS_Shape& theShape, gp_Pnt& thePoint, gp_Circ& theCircle);

  //! The attachment on the shape's circle, the plane of the circle and the
  //! text at the point; false, nothing changed, without a circle.
  bool SetPosition(const TopoDS_Shape& theShape) override;
  //! The leader's end; the layout is not marked.
  void SetAttachmentPoint(const gp_Pnt& thePoint);
  //! Turns the plane to face the viewer and its X direction along the
  //! screen's horizontal where they are more than 1.1 rad off; whether it turned.
  bool SetOrientation(const quorvane::handle<V3d_View>& theView) override;
  //! Without an attachment the constructor could find, never valid.
  bool IsValid() override;

  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode) override;

  //! The plane turned for a viewer looking along -theToViewer with theUp
  //! up; false, plane untouched, when it needs no turn or the view has no
  //! horizontal.
  static bool OrientedPlane(const gp_Dir& theToViewer, const gp_Dir& theUp, gp_Ax2& thePlane);

protected:
  void recalculateParams() override;

private:
  quorvane::handle<Tavrix_SingleSegments> leader() const;

private:
  bool myIsWithoutCircle = false;
};

#endif
