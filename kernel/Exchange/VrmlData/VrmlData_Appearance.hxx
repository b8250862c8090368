#ifndef VrmlData_Appearance_HeaderFile
#define VrmlData_Appearance_HeaderFile

#include <VrmlData_ImageTexture.hxx>
#include <VrmlData_Material.hxx>

//! The Appearance node of a shape: material and texture, each optional.
class VrmlData_Appearance : public VrmlData_Node
{
  QRV_DEFINE_RTTI(VrmlData_Appearance, VrmlData_Node)
public:
  VrmlData_Appearance() : VrmlData_Node("Appearance") {}

  const quorvane::handle<VrmlData_Material>& Material() const { return myMaterial; }
  void SetMaterial(const quorvane::handle<VrmlData_Material>& theMaterial) { myMaterial = theMaterial; }
  const quorvane::handle<VrmlData_ImageTexture>& Texture() const { return myTexture; }
  void SetTexture(const quorvane::handle<VrmlData_ImageTexture>& theTexture) { myTexture = theTexture; }

private:
  quorvane::handle<VrmlData_Material> myMaterial;
  quorvane::handle<VrmlData_ImageTexture> myTexture;
};

#endif
