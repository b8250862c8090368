#ifndef VrmlAPI_Writer_HeaderFile
#define VrmlAPI_Writer_HeaderFile

#include <Quantity_Color.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <VrmlAPI_RepresentationOfShape.hxx>

#include <ostream>

//! Writes shapes and XCAF documents as VRML text (VRML 2.0, or 1.0 for a
//! single shape), from the triangulations the faces carry (a shape is not
//! meshed here) and, for the wireframe, the polygons of its edges.
//!
//! Faces are written as indexed face sets, one per appearance, with
//! per-vertex normals when every face of the set has normals. A document
//! keeps its structure: parts become groups, placements transforms, a part
//! placed several times is written once and used again; colours come from
//! the document's styles (surface colour, else the material's colours),
//! hidden nodes and faces are left out. Colours are written as sRGB.
//! Coordinates are written in the document's unit times the given scale;
//! axes are kept as they are.
class VrmlAPI_Writer
{
public:
  VrmlAPI_Writer();

  //! Shaded representation, default material (VRML defaults: diffuse 0.8
  //! grey, ambient intensity 0.2, no specular nor emission, shininess 0.2,
  //! opaque).
  void ResetToDefaults();

  void SetRepresentation(const VrmlAPI_RepresentationOfShape theRepresentation) { myRepresentation = theRepresentation; }
  VrmlAPI_RepresentationOfShape GetRepresentation() const { return myRepresentation; }
  //! Kept for the callers that mesh before writing; faces are written with
  //! the triangulations they carry.
  void SetDeflection(const Standard_Real theDeflection) { myDeflection = theDeflection; }
  Standard_Real Deflection() const { return myDeflection; }

  //! The material of faces without style.
  void SetTransparencyToMaterial(const Standard_Real theTransparency) { myTransparency = theTransparency; }
  void SetShininessToMaterial(const Standard_Real theShininess) { myShininess = theShininess; }
  void SetAmbientColorToMaterial(const Quantity_Color& theColor) { myAmbientColor = theColor; }
  void SetDiffuseColorToMaterial(const Quantity_Color& theColor) { myDiffuseColor = theColor; }
  void SetSpecularColorToMaterial(const Quantity_Color& theColor) { mySpecularColor = theColor; }
  void SetEmissiveColorToMaterial(const Quantity_Color& theColor) { myEmissiveColor = theColor; }

  //! Writes theShape to theFile in VRML theVersion (1 or 2). False for
  //! another version, a null shape, or when the file cannot be written.
  Standard_Boolean Write(const TopoDS_Shape& theShape, const Standard_CString theFile,
                         const Standard_Integer theVersion = 2) const;
  //! The same into a stream.
  Standard_Boolean Write(const TopoDS_Shape& theShape, std::ostream& theStream,
                         const Standard_Integer theVersion = 2) const;

  //! Writes the free shapes of theDocument (VRML 2.0), coordinates
  //! multiplied by theScale. False without document or free shape, or
  //! when the file cannot be written.
  Standard_Boolean WriteDoc(const quorvane::handle<TDocStd_Document>& theDocument, const Standard_CString theFile,
                            const Standard_Real theScale) const;
  Standard_Boolean WriteDoc(const quorvane::handle<TDocStd_Document>& theDocument, std::ostream& theStream,
                            const Standard_Real theScale) const;

private:
  VrmlAPI_RepresentationOfShape myRepresentation;
  Standard_Real myDeflection;
  Standard_Real myTransparency;
  Standard_Real myShininess;
  Standard_Real myAmbientIntensity;
  Quantity_Color myAmbientColor;
  Quantity_Color myDiffuseColor;
  Quantity_Color mySpecularColor;
  Quantity_Color myEmissiveColor;
};

#endif
