#ifndef TDF_ChildIterator_HeaderFile
#define TDF_ChildIterator_HeaderFile

#include <TDF_Label.hxx>

//! Iterates the children of a label in tag order; with all levels, every
//! descendant depth first (a label before its children). Children added to a
//! label while it is iterated are met when their tags come later.
class TDF_ChildIterator
{
public:
  TDF_ChildIterator() : myNode(nullptr), myStart(nullptr), myAllLevels(Standard_False) {}
  explicit TDF_ChildIterator(const TDF_Label& theLabel, const Standard_Boolean theAllLevels = Standard_False)
  {
    Initialize(theLabel, theAllLevels);
  }

  void Initialize(const TDF_Label& theLabel, const Standard_Boolean theAllLevels = Standard_False);
  Standard_Boolean More() const { return myNode != nullptr; }
  void Next();
  //! Goes to the next label that is not a descendant of the current one.
  void NextBrother();
  const TDF_Label Value() const { return TDF_Label(myNode); }

private:
  //! Climbs from the current label to the first ancestor-or-self with a next
  //! brother below the start, and moves there; ends the iteration otherwise.
  void climb();

private:
  TDF_LabelNode*   myNode;
  TDF_LabelNode*   myStart;
  Standard_Boolean myAllLevels;
};

#endif
