#ifndef XCAFPrs_DocumentIdIterator_HeaderFile
#define XCAFPrs_DocumentIdIterator_HeaderFile

#include <TCollection_AsciiString.hxx>

//! Walks the items of a path id ("0:1:1:2./0:1:1:3."), giving each label
//! entry without its terminating ".". An item ends at the next "/"; the
//! last item is the rest of the id. The walk stops at the first item that
//! comes out empty (a trailing "/", or "//").
class XCAFPrs_DocumentIdIterator
{
public:
  explicit XCAFPrs_DocumentIdIterator(const TCollection_AsciiString& thePath);

  Standard_Boolean More() const { return !mySubId.IsEmpty(); }
  //! The current entry.
  const TCollection_AsciiString& Value() const { return mySubId; }
  //! Moves to the next item. A last item of a single character (an entry
  //! cut short) raises Standard_OutOfRange.
  void Next();

private:
  TCollection_AsciiString myPath;
  TCollection_AsciiString mySubId;
  Standard_Integer myPosition;
};

#endif
