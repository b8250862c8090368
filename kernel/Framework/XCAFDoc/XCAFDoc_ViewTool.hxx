#ifndef XCAFDoc_ViewTool_HeaderFile
#define XCAFDoc_ViewTool_HeaderFile

#include <TDF_Attribute.hxx>
#include <TDF_LabelSequence.hxx>

//! The saved views of an XCAF document. Each view is a child of the
//! tool's label holding an XCAFDoc_View. A view refers to the shapes, GD&T
//! objects, clipping planes, notes and annotations it shows through graph
//! nodes where the view is the father (one ID per kind: XCAFDoc::
//! ViewRefShapeGUID, ViewRefGDTGUID, ViewRefPlaneGUID, ViewRefNoteGUID,
//! ViewRefAnnotationGUID).
class XCAFDoc_ViewTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_ViewTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_ViewTool> Set(const TDF_Label& theLabel);

  XCAFDoc_ViewTool() {}

  TDF_Label BaseLabel() const { return Label(); }

  Standard_Boolean IsView(const TDF_Label& theLabel) const;
  void GetViewLabels(TDF_LabelSequence& theLabels) const;
  //! A new view label with an empty XCAFDoc_View.
  TDF_Label AddView();
  //! Removes a view and its references.
  void RemoveView(const TDF_Label& theViewLabel);

  //! Sets what a view refers to (replacing what it referred to before).
  void SetView(const TDF_LabelSequence& theShapes,
               const TDF_LabelSequence& theGDTs,
               const TDF_LabelSequence& theClippingPlanes,
               const TDF_LabelSequence& theNotes,
               const TDF_LabelSequence& theAnnotations,
               const TDF_Label& theViewLabel) const;
  void SetView(const TDF_LabelSequence& theShapes,
               const TDF_LabelSequence& theGDTs,
               const TDF_LabelSequence& theClippingPlanes,
               const TDF_Label& theViewLabel) const;
  void SetView(const TDF_LabelSequence& theShapes, const TDF_LabelSequence& theGDTs, const TDF_Label& theViewLabel) const;
  //! Sets only the clipping planes of a view.
  void SetClippingPlanes(const TDF_LabelSequence& theClippingPlanes, const TDF_Label& theViewLabel) const;

  //! What a view refers to, in the order given.
  Standard_Boolean GetRefShapeLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& theShapes) const;
  Standard_Boolean GetRefGDTLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& theGDTs) const;
  Standard_Boolean GetRefClippingPlaneLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& thePlanes) const;
  Standard_Boolean GetRefNoteLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& theNotes) const;
  Standard_Boolean GetRefAnnotationLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& theAnnotations) const;

  //! The views that refer to a shape or a GD&T object.
  Standard_Boolean GetViewLabelsForShape(const TDF_Label& theShapeLabel, TDF_LabelSequence& theViews) const;
  Standard_Boolean GetViewLabelsForGDT(const TDF_Label& theGDTLabel, TDF_LabelSequence& theViews) const;
  Standard_Boolean GetViewLabelsForClippingPlane(const TDF_Label& thePlaneLabel, TDF_LabelSequence& theViews) const;
  Standard_Boolean GetViewLabelsForNote(const TDF_Label& theNoteLabel, TDF_LabelSequence& theViews) const;
  Standard_Boolean GetViewLabelsForAnnotation(const TDF_Label& theAnnotationLabel, TDF_LabelSequence& theViews) const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_ViewTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}

private:
  //! Makes theView the father of each of theItems by theID, replacing its
  //! previous children of that ID.
  void refer(const TDF_Label& theView, const TDF_LabelSequence& theItems, const Standard_GUID& theID) const;
};

#endif
