#ifndef StepRead_Styles_HeaderFile
#define StepRead_Styles_HeaderFile

#include <StepRead_Context.hxx>
#include <TDocStd_Document.hxx>

//! Colours of styled and over-riding styled items (solid, face, edge,
//! instance), invisibility and layers, set on the labels that
//! StepRead_Assembly made for the styled shapes.
class StepRead_Styles
{
public:
  static void Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext);
};

#endif
