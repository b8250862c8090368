#ifndef MaterialDeepHasher_HeaderFile
#define MaterialDeepHasher_HeaderFile

#include <XCAFDoc_VisMaterial.hxx>

//! Field-by-field equality of the two parts of a visual material, so that
//! importers and the material editor can merge materials that look the
//! same. Colours match within Quantity_Color::Epsilon(); textures match by
//! identifier; scalars must be exactly equal.
class MaterialDeepHasher
{
public:
  static bool AreDeepEqual(const XCAFDoc_VisMaterialPBR& theMat1, const XCAFDoc_VisMaterialPBR& theMat2);

  static bool AreDeepEqual(const XCAFDoc_VisMaterialCommon& theMat1, const XCAFDoc_VisMaterialCommon& theMat2);

  //! Same object, or same double-sidedness, alpha mode and cut-off and
  //! both parts deep-equal. Raw names are the caller's business.
  static bool AreContentEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                              const quorvane::handle<XCAFDoc_VisMaterial>& theMat2);

  //! Both null, or both set with equal texture identifiers.
  static bool AreTexturesEqual(const quorvane::handle<Image_Texture>& theTex1,
                               const quorvane::handle<Image_Texture>& theTex2);

  //! Squared RGB distance, in double precision, at most Epsilon() squared.
  static bool AreColorsEqual(const Quantity_Color& theColor1, const Quantity_Color& theColor2);
};

#endif
