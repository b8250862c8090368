#ifndef Tavrix_RadialDimension_HeaderFile
#define Tavrix_RadialDimension_HeaderFile

#include <Tavrix_Dimension.h>
#include <Tavrix_RadialDimensionT.h>

//! A radius or diameter (plain or spherical) shown in the view: the value
//! label joined by one leader with an arrow to a point on a circle. The
//! circle comes from an edge, a wire, a planar face bounded by circles, or
//! a cylindrical, spherical or round face; the plane can turn towards the
//! viewer.
class Tavrix_RadialDimension : public Tavrix_RadialDimensionT<Tavrix_Dimension>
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

  //! Turns the plane to face the viewer and its X direction along the
  //! screen's horizontal where they are more than 1.1 rad off; whether it turned.
  bool SetOrientation(const quorvane::handle<V3d_View>& theView) override;

  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
               const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode) override;

  //! The plane turned for a viewer looking along -theToViewer with theUp
  //! up; false, plane untouched, when it needs no turn or the view has no
  //! horizontal.
  static bool OrientedPlane(const gp_Dir& theToViewer, const gp_Dir& theUp, gp_Ax2& thePlane);
};

#endif
