#ifndef CafShapeStyle_HeaderFile
#define CafShapeStyle_HeaderFile

#include <Image_Texture.hxx>
#include <XCAFPrs_Style.hxx>

//! Style of one assembly node: the document style plus what presentation,
//! selection and physics need. Hashes and compares itself, so it serves as the
//! hasher of the maps that group nodes by style.
class CafShapeStyle : public XCAFPrs_Style
{
public:
  Standard_Integer MeshId = 0;      //!< mesh whose quantities are shown through a colour scale; 0 none
  Standard_ShortReal Mass = 0.0f;   //!< mass of the physics body of a dynamic node
  bool IsSelected = false;          //!< drawn in the selected look
  bool HasCollision = true;         //!< takes part in physics collisions
  bool IsDynamic = false;           //!< movable physics body with a presentation of its own

  CafShapeStyle() {}

  //! Mass and HasCollision take no part: nodes differing only there share a group.
  static Standard_Integer HashCode(const CafShapeStyle& theStyle, const Standard_Integer theUpperBound)
  {
    const unsigned int aSum = static_cast<unsigned int>(XCAFPrs_Style::HashCode(theStyle, theUpperBound))
                            + (theStyle.IsSelected ? 1u : 0u) + (theStyle.IsDynamic ? 1u : 0u);
    return static_cast<Standard_Integer>((aSum & 0x7FFFFFFFu) % static_cast<unsigned int>(theUpperBound)) + 1;
  }

  static Standard_Boolean IsEqual(const CafShapeStyle& theStyle1, const CafShapeStyle& theStyle2)
  {
    return theStyle1.IsSelected == theStyle2.IsSelected && theStyle1.MeshId == theStyle2.MeshId
        && theStyle1.IsDynamic == theStyle2.IsDynamic && XCAFPrs_Style::IsEqual(theStyle1, theStyle2);
  }

  bool operator==(const CafShapeStyle& theOther) const { return IsEqual(*this, theOther); }

  //! The PBR base-colour texture, else the common diffuse texture, else a null handle.
  const quorvane::handle<Image_Texture>& BaseColorTexture() const
  {
    static const quorvane::handle<Image_Texture> THE_NULL_TEXTURE;
    if (myMaterial.IsNull())
      return THE_NULL_TEXTURE;
    if (myMaterial->HasPbrMaterial() && !myMaterial->PbrMaterial().BaseColorTexture.IsNull())
      return myMaterial->PbrMaterial().BaseColorTexture;
    if (myMaterial->HasCommonMaterial() && !myMaterial->CommonMaterial().DiffuseTexture.IsNull())
      return myMaterial->CommonMaterial().DiffuseTexture;
    return THE_NULL_TEXTURE;
  }
};

inline Standard_Integer HashCode(const CafShapeStyle& theStyle, const Standard_Integer theUpperBound)
{
  return CafShapeStyle::HashCode(theStyle, theUpperBound);
}

#endif
