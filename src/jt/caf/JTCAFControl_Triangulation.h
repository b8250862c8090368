#ifndef JTCAFControl_Triangulation_HeaderFile
#define JTCAFControl_Triangulation_HeaderFile

#include "JtAttribute_Base.h"
#include "JtData_Model.h"
#include "JtElement_Base.h"
#include "JtNode_Base.h"

#include <NCollection_Array1.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_ColorRGBA.hxx>

class Graphic3d_MaterialAspect;
class XCAFDoc_VisMaterial;

//! The placeholder triangulation a face of a JT mesh shape carries until
//! its triangles are loaded: one triangle on three nodes at the origin,
//! plus where the real mesh of every level of detail lies (the tri-strip
//! set shape node of each level), the shape's name for messages and its
//! material. Also the conversions of a JT material into kernel materials.
class JTCAFControl_Triangulation : public Poly_Triangulation
{
  QRV_DEFINE_RTTI(JTCAFControl_Triangulation, Poly_Triangulation)
public:
  typedef NCollection_Array1<quorvane::handle<JtNode_Shape_TriStripSet>> LODNodeArray;

  explicit JTCAFControl_Triangulation(const TCollection_AsciiString& theName);

  //! Entry 0 the shape node met in the scene, entry k its counterpart under
  //! level k; an entry may be null.
  const LODNodeArray& LODNodes() const { return myLODNodes; }
  LODNodeArray& LODNodes() { return myLODNodes; }
  const TCollection_AsciiString& Name() const { return myName; }
  const quorvane::handle<JtAttribute_Material>& Material() const { return myMaterial; }
  void SetMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial) { myMaterial = theMaterial; }

  //! The triangulation of level theLODLevel read through theStream; null
  //! when the level has no node, the segment gives no tri-strip set or the
  //! data are rejected. The loaded element is released afterwards, so two
  //! placeholders sharing a node must not load at once.
  quorvane::handle<Poly_Triangulation> Load(int theLODLevel, bool theToSkipDegenerate,
                                            JtData_SharedIStream* theStream) const;

  //! The one late-loaded property of level theLODLevel's node, its element
  //! read through theStream when not loaded yet; null when the level has
  //! no node or its node not exactly one late load. Whoever converts the
  //! element releases it from the property.
  quorvane::handle<JtProperty_LateLoaded> LoadLevel(int theLODLevel, JtData_SharedIStream* theStream) const;

  //! Triangles of theElement (three indices each, a trailing one or two
  //! ignored); an index outside the coordinates rejects the whole element.
  static quorvane::handle<Poly_Triangulation> ConvertPrimArray(
    const quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement, bool theToSkipDegenerate,
    const TCollection_AsciiString& theName);

  //! False, leaving the output untouched, for a null material or one with a
  //! colour component outside [0, 1] or a shininess outside [0, 128].
  static bool ConvertMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial,
                              Graphic3d_MaterialAspect& theAspect);
  static bool ConvertMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial,
                              const quorvane::handle<XCAFDoc_VisMaterial>& theVisMaterial);
  static bool ConvertMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial,
                              Quantity_ColorRGBA& theColor);

private:
  LODNodeArray myLODNodes;
  TCollection_AsciiString myName;
  quorvane::handle<JtAttribute_Material> myMaterial;
};

#endif
