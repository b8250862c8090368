#ifndef TDF_CopyLabel_HeaderFile
#define TDF_CopyLabel_HeaderFile

#include <TDF_IDFilter.hxx>
#include <TDF_RelocationTable.hxx>

//! Copies a label with its attributes and all its descendants to a target
//! label, in the same data or another one. References between copied items
//! are re-pointed to the copies. References to labels or attributes outside
//! the source sub-tree are kept as they are when the target is in the same
//! data, and cut (null) when it is in another one, so that no copy points
//! into a foreign document.
class TDF_CopyLabel
{
public:
  TDF_CopyLabel();
  TDF_CopyLabel(const TDF_Label& theSource, const TDF_Label& theTarget);

  void Load(const TDF_Label& theSource, const TDF_Label& theTarget);
  //! Copies only the attributes theFilter keeps.
  void UseFilter(const TDF_IDFilter& theFilter) { myFilter.Copy(theFilter); }
  //! Copies; IsDone() is false when a label is null or the target lies inside the source.
  void Perform();
  Standard_Boolean IsDone() const { return myIsDone; }
  //! Source to copy, for labels and attributes.
  const quorvane::handle<TDF_RelocationTable>& RelocationTable() const { return myRelocationTable; }

private:
  TDF_Label                             mySource;
  TDF_Label                             myTarget;
  TDF_IDFilter                          myFilter;
  quorvane::handle<TDF_RelocationTable> myRelocationTable;
  Standard_Boolean                      myIsDone;
};

#endif
