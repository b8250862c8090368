#ifndef XCAFDoc_MaterialTool_HeaderFile
#define XCAFDoc_MaterialTool_HeaderFile

#include <TCollection_HAsciiString.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelSequence.hxx>

class XCAFDoc_ShapeTool;

//! The table of physical materials. Each material is a child of the
//! tool's label holding an XCAFDoc_Material; a shape label refers to its
//! material through a tree node of ID XCAFDoc::MaterialRefGUID.
class XCAFDoc_MaterialTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_MaterialTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_MaterialTool> Set(const TDF_Label& theLabel);

  XCAFDoc_MaterialTool() {}

  TDF_Label BaseLabel() const { return Label(); }
  quorvane::handle<XCAFDoc_ShapeTool> ShapeTool() const;

  //! True when theLabel is a material of the table.
  Standard_Boolean IsMaterial(const TDF_Label& theLabel) const;
  //! The material labels of the table, in label order.
  Standard_Boolean GetMaterialLabels(TDF_LabelSequence& theLabels) const;

  //! A new material of the table.
  TDF_Label AddMaterial(const quorvane::handle<TCollection_HAsciiString>& theName,
                        const quorvane::handle<TCollection_HAsciiString>& theDescription,
                        const Standard_Real theDensity,
                        const quorvane::handle<TCollection_HAsciiString>& theDensityName,
                        const quorvane::handle<TCollection_HAsciiString>& theDensityValueType) const;

  //! Makes theLabel refer to the material label theMaterialLabel.
  void SetMaterial(const TDF_Label& theLabel, const TDF_Label& theMaterialLabel) const;
  //! Adds a material and makes theLabel refer to it.
  void SetMaterial(const TDF_Label& theLabel,
                   const quorvane::handle<TCollection_HAsciiString>& theName,
                   const quorvane::handle<TCollection_HAsciiString>& theDescription,
                   const Standard_Real theDensity,
                   const quorvane::handle<TCollection_HAsciiString>& theDensityName,
                   const quorvane::handle<TCollection_HAsciiString>& theDensityValueType) const;

  //! The values of a material label; false when it holds no material.
  static Standard_Boolean GetMaterial(const TDF_Label& theMaterialLabel,
                                      quorvane::handle<TCollection_HAsciiString>& theName,
                                      quorvane::handle<TCollection_HAsciiString>& theDescription,
                                      Standard_Real& theDensity,
                                      quorvane::handle<TCollection_HAsciiString>& theDensityName,
                                      quorvane::handle<TCollection_HAsciiString>& theDensityValueType);

  //! The density of the material theShapeLabel refers to; 0 when none.
  static Standard_Real GetDensityForShape(const TDF_Label& theShapeLabel);

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_MaterialTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}
};

#endif
