#ifndef TDF_CopyTool_HeaderFile
#define TDF_CopyTool_HeaderFile

#include <TDF_DataSet.hxx>
#include <TDF_IDFilter.hxx>
#include <TDF_RelocationTable.hxx>

//! Copies the labels and attributes of a data set under the targets of its
//! roots, which the relocation table must already hold. Labels are rebuilt by
//! tags below each root's target; every attribute gets a counterpart of the
//! same ID there (an existing one is reused), entered in the table, and is
//! then pasted into it, so pasted references find their copies.
//! Labels of the set outside the roots' sub-trees (referred to from inside)
//! are not copied: the table says what references to them become.
class TDF_CopyTool
{
public:
  static void Copy(const quorvane::handle<TDF_DataSet>& theDataSet,
                   const quorvane::handle<TDF_RelocationTable>& theRelocationTable);
  //! Copies only the attributes theFilter keeps.
  static void Copy(const quorvane::handle<TDF_DataSet>& theDataSet,
                   const quorvane::handle<TDF_RelocationTable>& theRelocationTable,
                   const TDF_IDFilter& theFilter);
};

#endif
