#ifndef Tavrix_DatumTargetT_HeaderFile
#define Tavrix_DatumTargetT_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <gp_Pnt.hxx>

//! What a datum target symbol is, shared by the one shown in the view (on
//! Tavrix_Annotation) and the one built as a shape (on Tavrix_AnnotationGen):
//! a circle cut in two showing the target's name in its lower half (the
//! target's size above, filled through the label), its leader ending at the
//! target point in a dot, drawn in the view as a cross of the target's own.
template <class Base>
class Tavrix_DatumTargetT : public Base
{
public:
  const TCollection_AsciiString& Text() const { return myText; }

protected:
  Tavrix_DatumTargetT(const TCollection_AsciiString& theName, const TCollection_AsciiString& theText);
  void init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint) override;
  void initLineSegment() override;

protected:
  TCollection_AsciiString myText;
};

#endif
