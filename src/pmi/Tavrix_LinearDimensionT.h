#ifndef Tavrix_LinearDimensionT_HeaderFile
#define Tavrix_LinearDimensionT_HeaderFile

#include <Geom_Curve.hxx>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_TypeOfDimension.h>
#include <Tavrix_TypeOfLocation.h>
#include <gp_Circ.hxx>

#include <type_traits>

class AIS_InteractiveObject;

//! What a linear dimension does with its points, planes and text, shared by
//! the one shown in the view (on Tavrix_Dimension) and the one built as a
//! shape (on Tavrix_DimensionGen). The points come from points, a circle
//! (across it, or between its crossings with a plane), shapes, a curve's
//! ends or location kinds of circles and spheres; the line geometry is a
//! Tavrix_LinearSegments, in the label's mode.
//!
//! Argument errors (a refused type) throw the kernel's construction error.
//! Kernel failures while the geometry is stored leave the dimension invalid
//! with one message ("PMI create linear dimension" and its name).
template <class Base>
class Tavrix_LinearDimensionT : public Base
{
public:
  //! Every type but none (-1) and angle (3); the points are set later.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType);
  //! Radius and diameter types (5 to 8) only: across the circle, or, by
  //! plane, between the circle's two crossings of the plane through its
  //! centre with thePlane's normal (a message and no points without two).
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const gp_Circ& theCircle, bool theIsByPlane,
                          const gp_Ax2& thePlane, bool theHasTextPosition, const gp_Pnt& theTextPosition,
                          Tavrix_TypeOfDimension theType);
  //! Every type but -1 and 3; the working plane is computed from the points.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const gp_Pnt& theFirst, const gp_Pnt& theSecond,
                          Tavrix_TypeOfDimension theType);
  //! Linear or square only; the plane stays XOY and the text is placed.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const gp_Pnt& theFirst, const gp_Pnt& theSecond,
                          const gp_Pnt& theTextPosition, Tavrix_TypeOfDimension theType);
  //! The ends of an edge: linear or square only in the view, any type for a shape.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                          Tavrix_TypeOfDimension theType);
  //! The distance between two shapes: linear or square only in the view, any type for a shape.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape1,
                          const TopoDS_Shape& theShape2, Tavrix_TypeOfDimension theType);
  //! Linear: the curve's ends; nothing stored for an infinite or degenerate range.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const quorvane::handle<Geom_Curve>& theCurve);
  //! Linear: location kinds of circles or spheres; the shape distance when
  //! no location can be computed or the two location points coincide.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape1,
                          Tavrix_TypeOfLocation theLocation1, const TopoDS_Shape& theShape2,
                          Tavrix_TypeOfLocation theLocation2);
  //! Linear: from thePoint to a location of a circle or sphere; the shape
  //! distance from a vertex at thePoint when none can be computed.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                          Tavrix_TypeOfLocation theLocation, const gp_Pnt& thePoint);

  //! The points are stored and the layout marked; the plane is left, no redisplay.
  void SetFirstPoint(const gp_Pnt& thePoint);
  void SetSecondPoint(const gp_Pnt& thePoint);
  const gp_Pnt& FirstPoint() const { return linearSegments()->FirstPoint(); }
  //! The ends of an edge; the segments' plane and the mark whatever the result.
  bool SetPosition(const TopoDS_Shape& theShape) override;
  //! The distance between two shapes; the segments' plane and the mark whatever the result.
  bool SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2) override;
  //! As above with thePlane when it holds the points; nothing changes on failure.
  bool SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2, const gp_Ax2& thePlane) override;
  //! A custom text position and the text alignment keep their place
  //! relative to the first point in plane coordinates.
  void SetPlane(const gp_Ax2& thePlane) override;
  //! Onto the dimension line first when the text sits on it (unless the
  //! points coincide); projected onto the plane through the first point
  //! when asked, else the label turns into the plane through the
  //! dimension line and the text.
  void SetTextPosition(const gp_Pnt& thePosition, bool theToProject) override;
  bool IsValid() override;
  void ArrowPoints(gp_Pnt& theFirst, gp_Pnt& theSecond) override;
  gp_Ax2 computePlane(const gp_Dir& theDirection) override;
  //! The standard plane holding the two points (XOY for coincident points).
  gp_Ax2 computePlane() const;
  //! A plane holding the attachment line: theCurrent when it does,
  //! else one also holding theDirection (or the current Y direction when
  //! theDirection is the measured one). XOY for coincident points.
  static gp_Ax2 internalComputePlane(const gp_Dir& theDirection,
                                     const quorvane::handle<Tavrix_LinearSegments>& theSegments,
                                     const gp_Ax2& theCurrent);
  //! Axes at theText in the plane through the attachment line and
  //! theText, X along the line; false when theReference lies in the
  //! working plane through the points, on the line, or on both points.
  static bool AdjustPlaneToTextPosition(const quorvane::handle<Tavrix_LinearSegments>& theSegments,
                                        const gp_Pnt& theReference, const gp_Ax2& thePlane, const gp_Pnt& theText,
                                        gp_Ax2& theAxes);

  //! Every type but none (-1) and angle (3).
  static bool IsLengthType(Tavrix_TypeOfDimension theType);
  static bool IsLinearOrSquare(Tavrix_TypeOfDimension theType);
  //! Radius and diameter types, plain or spherical (5 to 8).
  static bool IsCircleType(Tavrix_TypeOfDimension theType);
  static const char* const THE_LENGTH_TYPE;
  static const char* const THE_CIRCLE_TYPE;
  //! Built as a shape: its shape constructors take every type.
  static constexpr bool IS_SHAPE = !std::is_base_of<AIS_InteractiveObject, Base>::value;

protected:
  //! Base and segments without geometry; theIsAccepted false throws theMessage.
  Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType,
                          const gp_Ax2& thePlane, bool theIsAccepted, const char* theMessage);
  void recalculateParams() override;
  //! The segments; Standard_ConstructionError when they are not linear ones.
  quorvane::handle<Tavrix_LinearSegments> linearSegments() const;
  //! Sends one fail message under "PMI create linear dimension".
  void reportFailure(const char* theText) const;
  //! The plane computed from the points, then the points.
  void initByPoints(const gp_Pnt& theFirst, const gp_Pnt& theSecond);
  //! Across the circle, or, by plane, between the circle's two crossings
  //! of the plane through its centre with thePlane's normal (a message and
  //! no points without two); then the text position when there is one.
  void initByCircle(const gp_Circ& theCircle, bool theIsByPlane, const gp_Ax2& thePlane, bool theHasTextPosition,
                    const gp_Pnt& theTextPosition);
  //! The points in the current plane, then the text position.
  void initByPointsAndText(const gp_Pnt& theFirst, const gp_Pnt& theSecond, const gp_Pnt& theTextPosition);
  //! The curve's ends; nothing stored for an infinite or degenerate range.
  void initByCurve(const quorvane::handle<Geom_Curve>& theCurve);
  //! Location kinds of circles or spheres; the shape distance when no
  //! location can be computed or the two location points coincide.
  void initByLocations(const TopoDS_Shape& theShape1, Tavrix_TypeOfLocation theLocation1, const TopoDS_Shape& theShape2,
                       Tavrix_TypeOfLocation theLocation2);
  //! From thePoint to a location of a circle or sphere; the shape distance
  //! from a vertex at thePoint when none can be computed.
  void initByLocation(const TopoDS_Shape& theShape, Tavrix_TypeOfLocation theLocation, const gp_Pnt& thePoint);

private:
  //! The points and the plane along them, or the shape distance when they coincide or are refused.
  void initByLocation(const gp_Pnt& theFirst, const gp_Pnt& theSecond, const TopoDS_Shape& theShape1,
                      const TopoDS_Shape& theShape2);
  void initAcrossCircle(const gp_Circ& theCircle, bool theIsByPlane, const gp_Ax2& thePlane);
};

#endif
