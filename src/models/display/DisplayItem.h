#ifndef DisplayItem_HeaderFile
#define DisplayItem_HeaderFile

#include <TCollection_AsciiString.hxx>

#include <QList>
#include <QString>

//! One node of the display model: the root, a section or a choice (or a
//! group of choices); told apart by identifier, never by position.
class DisplayItem
{
public:
  //! Does not add itself to theParent's children: the creator appends it.
  DisplayItem(const TCollection_AsciiString& theName, const QString& theId, DisplayItem* theParent)
  : Parent(theParent), Name(theName), Id(theId)
  {
  }
  ~DisplayItem() { qDeleteAll(Children); }

  DisplayItem(const DisplayItem&) = delete;
  DisplayItem& operator=(const DisplayItem&) = delete;

  //! 0 without a parent; else the position among the parent's children, -1 when not there.
  int row() const { return Parent != nullptr ? Parent->Children.indexOf(const_cast<DisplayItem*>(this)) : 0; }

  //! The section the item belongs to: a section for itself, the root for the root.
  DisplayItem* sectionItem()
  {
    DisplayItem* anItem = this;
    while (anItem->Parent != nullptr && !anItem->Parent->Id.isEmpty())
    {
      anItem = anItem->Parent;
    }
    return anItem;
  }

public:
  DisplayItem* Parent;
  QList<DisplayItem*> Children;
  TCollection_AsciiString Name; //!< English; also the translation key
  QString Id;
};

#endif
