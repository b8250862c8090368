#ifndef XCAFDoc_DocumentTool_HeaderFile
#define XCAFDoc_DocumentTool_HeaderFile

#include <TDF_Attribute.hxx>
#include <TDocStd_Document.hxx>
#include <UnitsMethods_LengthUnit.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

//! The layout of an XCAF document. The document label (0:1, the main
//! label) holds this attribute; its children hold the tables:
//!
//!   0:1:1 shapes        0:1:2 colours          0:1:3 layers
//!   0:1:4 GD&T          0:1:5 materials        0:1:7 views
//!   0:1:8 clip planes   0:1:9 notes            0:1:10 vis. materials
//!
//! Tag 6 is left to the application. The tool accessors create the tool
//! attribute (and this one) on first use, so any document whose main
//! label is 0:1 can be used as an XCAF document.
class XCAFDoc_DocumentTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_DocumentTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! Puts the document tool on the document label of theLabel's data and
  //! creates every table tool.
  static quorvane::handle<XCAFDoc_DocumentTool> Set(const TDF_Label& theLabel,
                                                   const Standard_Boolean theIsAccess = Standard_True);

  //! True when the document's main label holds the document tool.
  static Standard_Boolean IsXCAFDocument(const quorvane::handle<TDocStd_Document>& theDocument);

  //! The document label (0:1) of the data theAccess belongs to.
  static TDF_Label DocLabel(const TDF_Label& theAccess);
  static TDF_Label ShapesLabel(const TDF_Label& theAccess);
  static TDF_Label ColorsLabel(const TDF_Label& theAccess);
  static TDF_Label LayersLabel(const TDF_Label& theAccess);
  static TDF_Label DGTsLabel(const TDF_Label& theAccess);
  static TDF_Label MaterialsLabel(const TDF_Label& theAccess);
  static TDF_Label ViewsLabel(const TDF_Label& theAccess);
  static TDF_Label ClippingPlanesLabel(const TDF_Label& theAccess);
  static TDF_Label NotesLabel(const TDF_Label& theAccess);
  static TDF_Label VisMaterialLabel(const TDF_Label& theAccess);

  //! The tools, created on their labels when missing.
  static quorvane::handle<XCAFDoc_ShapeTool> ShapeTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_ColorTool> ColorTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_LayerTool> LayerTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_DimTolTool> DimTolTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_MaterialTool> MaterialTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_ViewTool> ViewTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_ClippingPlaneTool> ClippingPlaneTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_NotesTool> NotesTool(const TDF_Label& theAccess);
  static quorvane::handle<XCAFDoc_VisMaterialTool> VisMaterialTool(const TDF_Label& theAccess);

  //! Length unit of the document as the size of one unit in metres
  //! (0.001 for millimetres); false when the document has none.
  static Standard_Boolean GetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument,
                                        Standard_Real& theResult);
  //! The same expressed in theBaseUnit (1.0 for millimetres with
  //! theBaseUnit millimetre).
  static Standard_Boolean GetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument,
                                        Standard_Real& theResult,
                                        const UnitsMethods_LengthUnit theBaseUnit);
  //! Sets the length unit as the size of one unit in metres.
  static void SetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument, const Standard_Real theUnitValue);
  //! Sets the length unit as the size of one unit in theBaseUnit.
  static void SetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument,
                            const Standard_Real theUnitValue,
                            const UnitsMethods_LengthUnit theBaseUnit);

  XCAFDoc_DocumentTool() {}

  //! Creates every table tool under the document label.
  void Init() const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_DocumentTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}
};

#endif
