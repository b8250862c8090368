#ifndef Tavrix_Exchange_HeaderFile
#define Tavrix_Exchange_HeaderFile

#include <Bnd_Box.hxx>
#include <NCollection_DataMap.hxx>
#include <Standard_Transient.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_ViewTool.hxx>

//! Brings the PMI stored in an XCAF document into the viewer. For now it only
//! binds itself to a document and keeps the maps of what it imported.
class Tavrix_Exchange : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Exchange, Standard_Transient)
public:
  //! Imported PMI objects by the label they come from.
  typedef NCollection_DataMap<TDF_Label, quorvane::handle<Standard_Transient>, TDF_LabelMapHasher> LabelPrsMap;

  Tavrix_Exchange();

  //! Binds the exchange to theDocument (not null) and forgets everything imported before.
  void Init(const quorvane::handle<TDocStd_Document>& theDocument);

  const quorvane::handle<TDocStd_Document>& Document() const { return myDocument; }
  const quorvane::handle<XCAFDoc_DimTolTool>& DimTolTool() const { return myDimTolTool; }
  const quorvane::handle<XCAFDoc_ViewTool>& ViewTool() const { return myViewTool; }
  const quorvane::handle<XCAFDoc_ClippingPlaneTool>& ClippingPlaneTool() const { return myClipPlaneTool; }

  const LabelPrsMap& Dimensions() const { return myDimensions; }
  const LabelPrsMap& Tolerances() const { return myTolerances; }
  const LabelPrsMap& Datums() const { return myDatums; }
  const LabelPrsMap& Notes() const { return myNotes; }

  //! Box of the imported PMI presentations; void when none.
  const Bnd_Box& BoundingBox() const { return myBox; }

private:
  quorvane::handle<TDocStd_Document> myDocument;
  quorvane::handle<XCAFDoc_DimTolTool> myDimTolTool;
  quorvane::handle<XCAFDoc_ViewTool> myViewTool;
  quorvane::handle<XCAFDoc_ClippingPlaneTool> myClipPlaneTool;
  LabelPrsMap myDimensions;
  LabelPrsMap myTolerances;
  LabelPrsMap myDatums;
  LabelPrsMap myNotes;
  Bnd_Box myBox;
};

#endif
