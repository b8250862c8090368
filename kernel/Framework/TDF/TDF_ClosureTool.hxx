#ifndef TDF_ClosureTool_HeaderFile
#define TDF_ClosureTool_HeaderFile

#include <TDF_ClosureMode.hxx>
#include <TDF_DataSet.hxx>
#include <TDF_IDFilter.hxx>

//! Completes a data set from its roots: their descendants and the attributes
//! on them that the filter keeps, then (by mode) what those attributes refer
//! to, and so on until nothing new comes in.
class TDF_ClosureTool
{
public:
  //! Everything: descendants and references, every attribute.
  static void Closure(const quorvane::handle<TDF_DataSet>& theDataSet);
  static void Closure(const quorvane::handle<TDF_DataSet>& theDataSet,
                      const TDF_IDFilter& theFilter,
                      const TDF_ClosureMode& theMode);
  //! Closure of one label into the given maps.
  static void Closure(const TDF_Label& theLabel,
                      TDF_LabelMap& theLabels,
                      TDF_AttributeMap& theAttributes,
                      const TDF_IDFilter& theFilter,
                      const TDF_ClosureMode& theMode);
};

#endif
