#ifndef Tavrix_RadialDimensionT_HeaderFile
#define Tavrix_RadialDimensionT_HeaderFile

#include <Tavrix_SingleSegments.h>
#include <Tavrix_TypeOfDimension.h>
#include <gp_Circ.hxx>

//! What a radial dimension does with its circle, leader and text, shared
//! by the one shown in the view (on Tavrix_Dimension) and the one built as
//! a shape (on Tavrix_DimensionGen): one leader from the label to a point
//! of a circle of an edge, a wire, a planar face bounded by circles, or a
//! cylindrical, spherical or round face. A shape without circle leaves the
//! dimension invalid with a warning.
template <class Base>
class Tavrix_RadialDimensionT : public Base
{
public:
  //! The circle of a shape and a point on it; false for shapes without one.
  static bool CalculateAttachPoint(const TopoDS_Shape& theShape, gp_Pnt& thePoint, gp_Circ& theCircle);

  //! The attachment on the shape's circle, the plane of the circle and the
  //! text at the point; false, nothing changed, without a circle.
  bool SetPosition(const TopoDS_Shape& theShape) override;
  //! The leader's end; the layout is not marked.
  void SetAttachmentPoint(const gp_Pnt& thePoint);
  //! Without an attachment the constructor could find, never valid.
  bool IsValid() override;

protected:
  //! The leader in the label's mode; the geometry is set later.
  Tavrix_RadialDimensionT(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType);
  //! At thePoint in thePlane; the text next to the point.
  void initAtPoint(const gp_Pnt& thePoint, const gp_Ax2& thePlane);
  //! On the circle of theShape, in thePlane; invalid, with a warning, without one.
  void initOnShape(const TopoDS_Shape& theShape, const gp_Ax2& thePlane);
  //! The label at the text position, turned to a text direction of its own
  //! (one along the plane's normal leaves its axes).
  void placeLabelAtText();
  void recalculateParams() override;
  quorvane::handle<Tavrix_SingleSegments> leader() const;

private:
  bool myIsWithoutCircle = false;
};

#endif
