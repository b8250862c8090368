#ifndef Tavrix_AngularDimensionT_HeaderFile
#define Tavrix_AngularDimensionT_HeaderFile

#include <Tavrix_AngularSegments.h>
#include <Tavrix_TypeOfDimension.h>

//! What an angular dimension does with its points, plane and text, shared
//! by the one shown in the view (on Tavrix_Dimension) and the one built as a
//! shape (on Tavrix_DimensionGen): the angle at a vertex between the
//! directions to two points, from points, two straight edges or faces, or a
//! cone. The working plane is kept while both directions lie in it, else it
//! is the plane through the three points. The line geometry is a
//! Tavrix_AngularSegments, in the label's mode.
template <class Base>
class Tavrix_AngularDimensionT : public Base
{
public:
  //! The points are set later.
  explicit Tavrix_AngularDimensionT(const TCollection_AsciiString& theName);
  //! The angle at theVertex; nothing stored when the points make no plane.
  Tavrix_AngularDimensionT(const TCollection_AsciiString& theName, const gp_Pnt& theVertex, const gp_Pnt& theFirst,
                           const gp_Pnt& theSecond);
  //! Between two straight edges or two faces.
  Tavrix_AngularDimensionT(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape1,
                           const TopoDS_Shape& theShape2);
  //! The apex angle of a conical face.
  Tavrix_AngularDimensionT(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape);

  //! A conical face (or a face of revolution of a line); false, points
  //! unchanged, for anything else, and a message for what the kernel raised.
  bool SetPosition(const TopoDS_Shape& theShape) override;
  //! Two straight edges or two faces; false, points unchanged, for anything else.
  bool SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2) override;
  void SetFirstPoint(const gp_Pnt& thePoint);
  void SetSecondPoint(const gp_Pnt& thePoint);
  void SetAnglePoint(const gp_Pnt& thePoint);
  //! Projected onto the working plane when asked.
  void SetTextPosition(const gp_Pnt& thePosition, bool theToProject) override;
  bool IsValid() override;

protected:
  void recalculateParams() override;
  quorvane::handle<Tavrix_AngularSegments> angularSegments() const;
};

#endif
