#ifndef StepRead_Pmi_HeaderFile
#define StepRead_Pmi_HeaderFile

#include <StepRead_Context.hxx>
#include <TDocStd_Document.hxx>

//! Product manufacturing information into XCAFDoc_DimTolTool and
//! XCAFDoc_ViewTool: dimensions (types, values, tolerances, qualifiers),
//! geometric tolerances (modifiers, zones, datum references), datums and
//! datum targets, linked to their shapes; graphical PMI as the objects'
//! presentation shapes (graphical-only PMI as type 0 objects); saved views
//! with their clipping planes and the PMI they show.
class StepRead_Pmi
{
public:
  static void Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext);
};

#endif
