#ifndef Tavrix_DatumT_HeaderFile
#define Tavrix_DatumT_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! What a datum feature symbol is, shared by the one shown in the view (on
//! Tavrix_Annotation) and the one built as a shape (on Tavrix_AnnotationGen):
//! the datum letter in a frame, its leader ending in a filled triangle
//! standing on the feature along the arrow direction. The triangle is 10
//! long through an arrow aspect of the datum's own (or its own arrow length
//! without any), so other objects on the same shared settings keep their arrows.
template <class Base>
class Tavrix_DatumT : public Base
{
public:
  //! The plane, and the object redrawn.
  void SetPlane(const gp_Ax2& thePlane) override;
  void SetFixedArrowDirection(const gp_Dir& theDirection);
  const gp_Dir& ArrowDirection() const { return myArrowDirection; }
  const TCollection_AsciiString& Text() const { return myText; }

protected:
  Tavrix_DatumT(const TCollection_AsciiString& theName, const TCollection_AsciiString& theText);
  void init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint) override;
  void initLineSegment() override;
  //! A normal of some length becomes the arrow direction.
  void takeNormal(const gp_Vec& theNormal);

protected:
  TCollection_AsciiString myText;
  gp_Dir myArrowDirection = gp::DY();
};

#endif
