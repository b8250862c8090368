#ifndef ZelDocument_HeaderFile
#define ZelDocument_HeaderFile

#include <CafShapeStyle.h>
#include <FileProperties.h>
#include <MeshData_Data.h>
#include <MeshData_ScalarProperty.h>
#include <ZelLightsConfig.h>

#include <Bnd_Box.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vector.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TDF_LabelIndexedMap.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <TDocStd_Application.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <TDF_LabelSequence.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>

class Tavrix_Exchange;

//! The application's document: one XCAF document, replaced in place by
//! NewDocument() so that every holder of the wrapper stays valid, together
//! with the file properties, lights, PMI exchange and mesh facts of the file.
class ZelDocument : public Standard_Transient
{
  QRV_DEFINE_RTTI(ZelDocument, Standard_Transient)
public:
  typedef NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>> PropertyList;
  typedef NCollection_DataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> LabelMap;

  //! A document application with the program's storage formats.
  static quorvane::handle<TDocStd_Application> CreateXCAFApp();

  //! The label's name as UTF-8; empty without a name attribute.
  static TCollection_AsciiString ReadNameAttribute(const TDF_Label& theLabel);

  //! A compound of the shapes of the labels, in order; never a null shape.
  static TopoDS_Shape ShapeListToCompound(const NCollection_Sequence<TDF_Label>& theLabels);

  //! Meshing deflection relative to the shape's geometric box.
  static double Relative2AbsoluteDeflection(const TopoDS_Shape& theShape, double theRelative);

  //! 4 x theRelative x the largest extent of the box; theRelative for a void box.
  static double Relative2AbsoluteDeflection(const Bnd_Box& theBox, double theRelative);

  //! Whether the label's shape is a mesh container (only the first face decides).
  static bool IsMeshShape(const TDF_Label& theLabel, TopoDS_Shape& theShape,
                          quorvane::handle<MeshData_Data>& theMesh);

  //! Rebuilds the compound of an assembly from its components, then of every assembly above.
  static void updateAssembly(const quorvane::handle<XCAFDoc_ShapeTool>& theTool, const TDF_Label& theLabel);

  //! Rebuilds every assembly that uses theLabel.
  static void updateAssociatedAssembly(const quorvane::handle<XCAFDoc_ShapeTool>& theTool, const TDF_Label& theLabel);

  //! Copies a shape label of another document, with its sub-tree and attributes, into theTarget.
  static void cloneLabel(const quorvane::handle<TDocStd_Document>& theTarget, const TDF_Label& theSource,
                         const TopLoc_Location& theLocation);

  //! The shape half of cloneLabel: copies the structure and records source -> target labels.
  static TDF_Label cloneShapeLebel(LabelMap& theMap, const TDF_Label& theSource,
                                   const quorvane::handle<XCAFDoc_ShapeTool>& theSourceTool,
                                   const quorvane::handle<XCAFDoc_ShapeTool>& theTargetTool,
                                   const TopLoc_Location& theLocation);

  //! The attribute half of cloneLabel.
  static void cloneLabelAttributes(TDF_Label& theTarget, TDF_Label theSource);

  //! Adds to theMap the product labels that are no assemblies below
  //! theLabel: a reference is followed to its referred shape, an assembly
  //! to every child label that has attributes or children of its own.
  static void addChildrenLabels(TDF_LabelIndexedMap& theMap, const TDF_Label& theLabel);

public:
  //! Holds an empty document of theApp (which must not be null) from the start.
  explicit ZelDocument(const quorvane::handle<TDocStd_Application>& theApp);

  ~ZelDocument() override;

  //! Replaces the held XCAF document by a new empty one.
  void NewDocument();

  //! Makes theDocument, opened in this wrapper's application, the current XCAF
  //! document in place of the current one (which is closed); file properties
  //! and light configurations stay.
  void AdoptDocument(const quorvane::handle<TDocStd_Document>& theDocument);

  //! Takes over theOther's whole content (XCAF document, file properties,
  //! lights, mesh and material flags, property lists), closing this one's;
  //! theOther (of the same application) is left holding a new empty document.
  //! An import reads into a fresh document and moves it here only on success.
  void TakeContent(ZelDocument& theOther);

  //! The same, handing the replaced XCAF document to theReplaced instead of
  //! closing it: closing a large one takes long, and a caller holding a lock
  //! closes it with CloseReplaced once the lock is released.
  void TakeContent(ZelDocument& theOther, quorvane::handle<TDocStd_Document>& theReplaced);

  //! Closes theDocument (one this wrapper held, replaced since) in this
  //! wrapper's application and nullifies it; nothing for a null one.
  void CloseReplaced(quorvane::handle<TDocStd_Document>& theDocument) const;

  //! Copies every free shape of theOther (with its sub-tree, names, colours
  //! and materials) after this one's free shapes, appends its file
  //! properties and lights and recomputes the flags; theOther is unchanged.
  //! Adding files reads them into a scratch document merged here on success.
  void AppendContent(const ZelDocument& theOther);

  const quorvane::handle<TDocStd_Document>& Document() const { return myDoc; }
  const quorvane::handle<TDocStd_Application>& Application() const { return myApp; }
  const quorvane::handle<FileProperties>& FileProps() const { return myFileProps; }
  NCollection_Sequence<quorvane::handle<ZelLightsConfig>>& Lights() { return myLights; }
  const NCollection_Sequence<quorvane::handle<ZelLightsConfig>>& Lights() const { return myLights; }
  const quorvane::handle<Tavrix_Exchange>& PmiExchange() const { return myPmiExchange; }
  const CafShapeStyle& DefaultStyle() const { return myDefaultStyle; }

  bool HasMeshData() const { return myHasMeshData; }
  bool HasColorsOrTextures() const { return myHasColorsOrTextures; }
  bool HasTextures() const { return myHasTextures; }
  bool HasPbrMaterials() const { return myHasPbrMaterials; }
  bool HasNodeColors() const { return myHasNodeColors; }
  const PropertyList& TextureMapProperties() const { return myTextureMapProps; }
  const PropertyList& NodalProperties() const { return myNodalProps; }
  const PropertyList& ElementalProperties() const { return myElementalProps; }

  //! The label named by the path id (null when absent); theLocation is the
  //! node's world placement, theParentLocation that of its parent.
  TDF_Label FindLabelFromPathId(const TCollection_AsciiString& thePathId, TopLoc_Location& theParentLocation,
                                TopLoc_Location& theLocation) const;

  //! The shape of the node named by the path id at its world placement; null when absent.
  TopoDS_Shape FindShapeFromPathId(const TCollection_AsciiString& thePathId) const;

  //! The label of a shape (a component for a located instance), added when asked and unknown.
  TDF_Label FindLabelFromShape(const TopoDS_Shape& theShape, bool theToAdd);

  TDF_Label BaseDimensionLabel() const;
  TCollection_AsciiString BaseDimensionEntryId() const;
  TDF_Label BaseViewsLabel() const;
  TCollection_AsciiString BaseViewsEntryId() const;

  //! Whether some free shape exists.
  bool HasShapes() const;

  //! The free shapes (the roots of the assembly) in the document's order;
  //! empty without a document.
  TDF_LabelSequence FreeShapes() const;

  //! Gathers mesh counts, properties and colour facts after a load.
  void SetMeshData();

  //! Records the texture kinds and material model the materials use.
  void CollectMaterialFlags();

  //! Replaces every mesh container on a face by a plain triangulation.
  void MeshDataToPolyTriangulation();

  //! Removes a shape label with everything depending on it.
  void DeleteShape(const TDF_Label& theLabel, bool theToUpdateAssemblies);

  //! Places a node.
  void SetLocation(const TDF_Label& theLabel, const TopLoc_Location& theLocation, bool theToUpdateAssemblies);

  //! Sets (or clears) the colour or material of a node; true when anything changed.
  bool SetColor(const TDF_Label& theLabel, const TDF_Label& theShapeLabel,
                const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial, const Quantity_ColorRGBA& theColor,
                bool theToSet);

  //! Expands compounds below theLabel into assemblies (one level).
  bool Expand(const TDF_Label& theLabel);

protected:
  bool findInAssembly(TDF_Label& theLabel, const TopoDS_Shape& theShape, bool theToAdd);

  quorvane::handle<XCAFDoc_ShapeTool> shapeTool() const;
  void closeDocument();

private:
  ZelDocument(const ZelDocument&) = delete;
  ZelDocument& operator=(const ZelDocument&) = delete;

private:
  quorvane::handle<TDocStd_Application> myApp;
  quorvane::handle<TDocStd_Document> myDoc;
  CafShapeStyle myDefaultStyle;
  bool myHasMeshData;
  PropertyList myTextureMapProps;
  PropertyList myNodalProps;
  PropertyList myElementalProps;
  bool myHasColorsOrTextures;
  bool myHasTextures;
  bool myHasPbrMaterials;
  bool myHasNodeColors;
  quorvane::handle<FileProperties> myFileProps;
  NCollection_Sequence<quorvane::handle<ZelLightsConfig>> myLights;
  quorvane::handle<Tavrix_Exchange> myPmiExchange;
};

#endif
