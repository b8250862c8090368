#ifndef Tavrix_ShapeBuilder_HeaderFile
#define Tavrix_ShapeBuilder_HeaderFile

#include <Font_FontAspect.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>

class Tavrix_BRepTextManagerGen;
class Tavrix_Exchange;
class Tavrix_GenShape;

//! Turns the dimensions, datums, datum targets and geometric tolerances of
//! an XCAF document into B-Rep shapes (glyph faces and edges, one compound
//! per item) and stores them back as the presentations of their GD&T
//! labels. Its own importer runs in generation mode; every twin is built
//! with one look, the builder's, not the viewer's settings.
//!
//! An item the kernel fails on while it is built is one warning naming its
//! entry; the other items are built and stored all the same.
class Tavrix_ShapeBuilder : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_ShapeBuilder, Standard_Transient)
public:
  typedef NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher> ShapeMap;

  //! A builder of theDocument's PMI; one with a null document builds nothing.
  explicit Tavrix_ShapeBuilder(const quorvane::handle<TDocStd_Document>& theDocument);
  ~Tavrix_ShapeBuilder() override;

  //! Every dimension, then every datum and tolerance, added to theResult
  //! (a label already there keeps its shape); whether theResult holds anything.
  bool BuildAllPMIAsShapes(ShapeMap& theResult);
  //! The keys of theLabels are the labels to build: the value of each one
  //! that gives a valid item becomes its shape, the others keep theirs.
  //! False only without a document.
  bool BuildSelectedPMIAsShapes(ShapeMap& theLabels);
  //! Builds all PMI and stores the shapes as the document's GD&T presentations.
  void BuildAndSetAllPMI();
  //! Builds theLabels and stores the result, null shapes of labels that
  //! gave none included.
  void BuildAndSetSelectedPMI(const TDF_LabelSequence& theLabels);
  //! Gives theTwin the builder's look: font height and aspect, arrows, font.
  void SetParams(const quorvane::handle<Tavrix_GenShape>& theTwin) const;

  const quorvane::handle<Tavrix_Exchange>& Exchange() const { return myExchange; }
  const quorvane::handle<Tavrix_BRepTextManagerGen>& TextBuilder() const { return myTextBuilder; }

private:
  //! theTwin's shape; a null shape, with a warning naming the twin, when the kernel fails on it.
  TopoDS_Shape buildShape(const quorvane::handle<Tavrix_GenShape>& theTwin) const;

private:
  quorvane::handle<TDocStd_Document> myDocument;
  quorvane::handle<Tavrix_Exchange> myExchange;
  Font_FontAspect myFontAspect = Font_FontAspect_Regular;
  double myFontHeight = 10.0;
  double myArrowLength = 2.0;
  double myArrowAngle = 0.17453292519943295;
  TCollection_AsciiString myFontName = "Y14.5M-2009";
  quorvane::handle<Tavrix_BRepTextManagerGen> myTextBuilder;
};

#endif
