#ifndef VrmlData_Material_HeaderFile
#define VrmlData_Material_HeaderFile

#include <Quantity_Color.hxx>
#include <VrmlData_Node.hxx>

//! The Material node. Colours are taken as the file gives them (RGB
//! components 0..1); the defaults are those of VRML 2.0.
class VrmlData_Material : public VrmlData_Node
{
  QRV_DEFINE_RTTI(VrmlData_Material, VrmlData_Node)
public:
  VrmlData_Material()
  : VrmlData_Node("Material"),
    myDiffuseColor(0.8, 0.8, 0.8, Quantity_TOC_RGB),
    myEmissiveColor(0.0, 0.0, 0.0, Quantity_TOC_RGB),
    mySpecularColor(0.0, 0.0, 0.0, Quantity_TOC_RGB),
    myAmbientIntensity(0.2),
    myShininess(0.2),
    myTransparency(0.0)
  {
  }

  const Quantity_Color& DiffuseColor() const { return myDiffuseColor; }
  void SetDiffuseColor(const Quantity_Color& theColor) { myDiffuseColor = theColor; }
  const Quantity_Color& EmissiveColor() const { return myEmissiveColor; }
  void SetEmissiveColor(const Quantity_Color& theColor) { myEmissiveColor = theColor; }
  const Quantity_Color& SpecularColor() const { return mySpecularColor; }
  void SetSpecularColor(const Quantity_Color& theColor) { mySpecularColor = theColor; }
  Standard_Real AmbientIntensity() const { return myAmbientIntensity; }
  void SetAmbientIntensity(const Standard_Real theValue) { myAmbientIntensity = theValue; }
  Standard_Real Shininess() const { return myShininess; }
  void SetShininess(const Standard_Real theValue) { myShininess = theValue; }
  Standard_Real Transparency() const { return myTransparency; }
  void SetTransparency(const Standard_Real theValue) { myTransparency = theValue; }

private:
  Quantity_Color myDiffuseColor;
  Quantity_Color myEmissiveColor;
  Quantity_Color mySpecularColor;
  Standard_Real myAmbientIntensity;
  Standard_Real myShininess;
  Standard_Real myTransparency;
};

#endif
