#ifndef StepRead_Properties_HeaderFile
#define StepRead_Properties_HeaderFile

#include <StepRead_Context.hxx>
#include <TDocStd_Document.hxx>

//! Validation properties (volume, area, centroid) into XCAFDoc_Volume,
//! XCAFDoc_Area and XCAFDoc_Centroid, user-defined properties into
//! TDataStd_NamedData, on the labels of the products they describe.
class StepRead_Properties
{
public:
  static void Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext);
};

#endif
