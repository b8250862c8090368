#ifndef XCAFDoc_LayerTool_HeaderFile
#define XCAFDoc_LayerTool_HeaderFile

#include <TCollection_ExtendedString.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelSequence.hxx>
#include <TopoDS_Shape.hxx>

class XCAFDoc_ShapeTool;

//! The layer table of an XCAF document and the layers of shapes.
//!
//! A layer is a child of the tool's label named by a TDataStd_Name. Shapes
//! belong to layers through graph nodes of ID XCAFDoc::LayerRefGUID: the
//! layer's node is a father of the shape's node, and a shape may be on
//! several layers. A layer may be marked invisible.
class XCAFDoc_LayerTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_LayerTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_LayerTool> Set(const TDF_Label& theLabel);

  XCAFDoc_LayerTool() {}

  TDF_Label BaseLabel() const { return Label(); }
  quorvane::handle<XCAFDoc_ShapeTool> ShapeTool() const;

  // The layer table.

  //! True when theLabel is a layer of the table.
  Standard_Boolean IsLayer(const TDF_Label& theLabel) const;
  //! The name of a layer label; false when theLabel is none.
  Standard_Boolean GetLayer(const TDF_Label& theLabel, TCollection_ExtendedString& theName) const;
  //! The first layer named theName (with theToFindWithVisibility, also
  //! of the given visibility).
  Standard_Boolean FindLayer(const TCollection_ExtendedString& theName, TDF_Label& theLabel) const;
  TDF_Label FindLayer(const TCollection_ExtendedString& theName,
                      const Standard_Boolean theToFindWithVisibility = Standard_False,
                      const Standard_Boolean theToFindVisible = Standard_True) const;
  //! The layer named theName, added when missing.
  TDF_Label AddLayer(const TCollection_ExtendedString& theName) const;
  //! The same; a new layer gets theIsVisible.
  TDF_Label AddLayer(const TCollection_ExtendedString& theName, const Standard_Boolean theIsVisible) const;
  //! Removes a layer; its shapes leave it.
  void RemoveLayer(const TDF_Label& theLabel) const;
  //! The layer labels of the table, in label order.
  void GetLayerLabels(TDF_LabelSequence& theLabels) const;

  //! False when the layer is marked invisible.
  Standard_Boolean IsVisible(const TDF_Label& theLayer) const;
  void SetVisibility(const TDF_Label& theLayer, const Standard_Boolean theIsVisible = Standard_True) const;

  // Layers of labels.

  //! Puts theLabel on theLayer; with theShapeInOneLayer it first leaves
  //! all its other layers.
  void SetLayer(const TDF_Label& theLabel, const TDF_Label& theLayer,
                const Standard_Boolean theShapeInOneLayer = Standard_False) const;
  //! Puts theLabel on the layer named theName (added when missing).
  void SetLayer(const TDF_Label& theLabel, const TCollection_ExtendedString& theName,
                const Standard_Boolean theShapeInOneLayer = Standard_False) const;
  //! Takes theLabel off every layer.
  void UnSetLayers(const TDF_Label& theLabel) const;
  //! Takes theLabel off one layer; false when it was not on it.
  Standard_Boolean UnSetOneLayer(const TDF_Label& theLabel, const TCollection_ExtendedString& theName) const;
  Standard_Boolean UnSetOneLayer(const TDF_Label& theLabel, const TDF_Label& theLayer) const;
  Standard_Boolean IsSet(const TDF_Label& theLabel, const TCollection_ExtendedString& theName) const;
  Standard_Boolean IsSet(const TDF_Label& theLabel, const TDF_Label& theLayer) const;
  //! The layers of theLabel, in the order it was put on them.
  Standard_Boolean GetLayers(const TDF_Label& theLabel, TDF_LabelSequence& theLayers) const;
  Standard_Boolean GetLayers(const TDF_Label& theLabel, quorvane::handle<TColStd_HSequenceOfExtendedString>& theNames) const;
  quorvane::handle<TColStd_HSequenceOfExtendedString> GetLayers(const TDF_Label& theLabel) const;
  //! The labels on theLayer.
  void GetShapesOfLayer(const TDF_Label& theLayer, TDF_LabelSequence& theShapes) const;

  // Layers of shapes: the shape's label is found by XCAFDoc_ShapeTool::Search.

  Standard_Boolean SetLayer(const TopoDS_Shape& theShape, const TDF_Label& theLayer,
                            const Standard_Boolean theShapeInOneLayer = Standard_False) const;
  Standard_Boolean SetLayer(const TopoDS_Shape& theShape, const TCollection_ExtendedString& theName,
                            const Standard_Boolean theShapeInOneLayer = Standard_False) const;
  Standard_Boolean UnSetLayers(const TopoDS_Shape& theShape) const;
  Standard_Boolean UnSetOneLayer(const TopoDS_Shape& theShape, const TCollection_ExtendedString& theName) const;
  Standard_Boolean IsSet(const TopoDS_Shape& theShape, const TCollection_ExtendedString& theName) const;
  Standard_Boolean GetLayers(const TopoDS_Shape& theShape, TDF_LabelSequence& theLayers) const;
  Standard_Boolean GetLayers(const TopoDS_Shape& theShape, quorvane::handle<TColStd_HSequenceOfExtendedString>& theNames) const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_LayerTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}
};

#endif
