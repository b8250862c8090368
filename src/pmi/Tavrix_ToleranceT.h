#ifndef Tavrix_ToleranceT_HeaderFile
#define Tavrix_ToleranceT_HeaderFile

#include <Tavrix_LabelItem.h>
#include <Tavrix_TypeOfMarker.h>
#include <Tavrix_TypeOfTolerance.h>
#include <gp_Pnt.hxx>

//! What a geometric tolerance is, shared by the one shown in the view (on
//! Tavrix_Annotation) and the one built as a shape (on Tavrix_AnnotationGen):
//! the feature control frame with its tolerance rows (text rows above and
//! below are added through the label), its leader ending in a dot on the
//! feature, with an all-around or all-over marker where the modifiers ask
//! for one. Nothing is drawn or built until a row is added.
template <class Base>
class Tavrix_ToleranceT : public Base
{
public:
  //! Appends a tolerance row; false, nothing changed, for a text item
  //! (no tolerance type) or without frame.
  bool AddTolerance(const Tavrix_LabelItem& theItem);
  //! The type of row theIndex (from 0, in the order added);
  //! Standard_ProgramError outside the rows.
  Tavrix_TypeOfTolerance ToleranceType(int theIndex) const;
  //! Seen at the next computation or build.
  void SetTypeOfMarker(Tavrix_TypeOfMarker theType) { myMarker = theType; }
  Tavrix_TypeOfMarker TypeOfMarker() const { return myMarker; }

protected:
  explicit Tavrix_ToleranceT(const TCollection_AsciiString& theName);
  void init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint) override;
  void initLineSegment() override;

private:
  Tavrix_TypeOfMarker myMarker = Tavrix_TOM_None;
};

#endif
