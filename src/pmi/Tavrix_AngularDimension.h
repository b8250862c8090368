#ifndef Tavrix_AngularDimension_HeaderFile
#define Tavrix_AngularDimension_HeaderFile

#include <Tavrix_AngularSegments.h>
#include <Tavrix_Dimension.h>

//! An angle shown in the view: an arc between the directions from a vertex
//! to two points, with extension lines, arrows and the value in degrees.
//! The working plane follows the points: kept while both directions lie in
//! it, else the plane through the three points. The line geometry is a
//! Tavrix_AngularSegments.
class Tavrix_AngularDimension : public Tavrix_Dimension
{
  QRV_DEFINE_RTTI(Tavrix_AngularDimension, Tavrix_Dimension)
public:
  //! The points are set later.
  explicit Tavrix_AngularDimension(const TCollection_AsciiString& theName);
  //! The angle at theVertex; nothing stored when the points make no plane.
  Tavrix_AngularDimension(const TCollection_AsciiString& theName, const gp_Pnt& theVertex, const gp_Pnt& theFirst,
                          const gp_Pnt& theSecond);
  //! Between two straight edges or two faces.
  Tavrix_AngularDimension(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape1,
                          const TopoDS_Shape& theShape2);
  //! The apex angle of a conical face.
  Tavrix_AngularDimension(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape);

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
