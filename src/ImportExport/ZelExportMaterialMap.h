#ifndef ZelExportMaterialMap_HeaderFile
#define ZelExportMaterialMap_HeaderFile

#include <CafShapeStyle.h>

#include <Graphic3d_MaterialAspect.hxx>
#include <Image_Texture.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_DoubleMap.hxx>
#include <NCollection_Map.hxx>
#include <OSD_FileTransaction.hxx>
#include <TCollection_AsciiString.hxx>

#include <memory>

//! Gives every distinct style of one export a unique material name, defines
//! each material once through the writer, and puts the textures into a
//! folder beside the output file.
class ZelExportMaterialMap
{
public:
  //! theFilePath: the file the materials are written to (its folder and
  //! base name place the texture folder). theTransaction receives the
  //! texture folder and files, to be put in place with the writer's other
  //! files; without one, each texture is put in place once it is written.
  explicit ZelExportMaterialMap(const TCollection_AsciiString& theFilePath,
                                OSD_FileTransaction* theTransaction = nullptr);
  virtual ~ZelExportMaterialMap();

  //! The unique name of theStyle; defines the material on first use.
  virtual TCollection_AsciiString AddMaterial(const CafShapeStyle& theStyle);

  //! Makes sure the texture folder exists (base name + "_textures/"); when
  //! it cannot be made, textures go beside the output file.
  virtual bool CreateTextureFolder();

  //! Puts theTexture into the texture folder; theResultPath is the path to
  //! write into the material file. theKey names an embedded texture. A
  //! texture that cannot be copied is named in a warning.
  virtual bool CopyTexture(TCollection_AsciiString& theResultPath, const quorvane::handle<Image_Texture>& theTexture,
                           const TCollection_AsciiString& theKey);

  //! theName made safe as a file name inside the texture folder: no path
  //! separators, no drive colon, no control characters, no "..".
  static TCollection_AsciiString SafeFileName(const TCollection_AsciiString& theName);

  bool IsFailed() const { return myIsFailed; }
  void SetFailed(bool theIsFailed) { myIsFailed = theIsFailed; }
  const Graphic3d_MaterialAspect& DefaultMaterial() const { return myDefaultMaterial; }
  const TCollection_AsciiString& TextureFolder() const { return myTexFolder; }
  const TCollection_AsciiString& TextureFolderShort() const { return myTexFolderShort; }
  NCollection_Map<quorvane::handle<Image_Texture>>& FailedTextures() { return myImageFailKeys; }

protected:
  //! Writes the definition of a new material into the writer's file; the
  //! base calls it (through writeMaterial) once per new style.
  virtual void DefineMaterial(const CafShapeStyle& theStyle, const TCollection_AsciiString& theName) = 0;

  //! Writes a new material under theKey; key and name are always equal
  //! here. Forwards to DefineMaterial.
  virtual void writeMaterial(const CafShapeStyle& theStyle, const TCollection_AsciiString& theKey,
                             const TCollection_AsciiString& theName);

  //! theName, or theName with "_<n>" before its extension when another
  //! source took it already in this export; theSource identifies the texture.
  TCollection_AsciiString uniqueTextureName(const TCollection_AsciiString& theName,
                                            const TCollection_AsciiString& theSource);

  //! Writes the texture file theDestination through theWrite(path to write
  //! to) within the writer's transaction; false (reported, naming the
  //! texture by theSource) when it fails.
  template <class TheWrite>
  bool writeTextureFile(const TCollection_AsciiString& theDestination, const TCollection_AsciiString& theSource,
                        const TheWrite& theWrite);

protected:
  TCollection_AsciiString myFolder;           //!< output folder, ending with its separator
  TCollection_AsciiString myTexFolder;        //!< texture folder; empty until created
  TCollection_AsciiString myTexFolderShort;   //!< texture folder as written in material files
  TCollection_AsciiString myFileName;         //!< output file path
  TCollection_AsciiString myShortFileNameBase; //!< output file name without folder and extension
  TCollection_AsciiString myKeyPrefix;        //!< "mat_"
  NCollection_DoubleMap<CafShapeStyle, TCollection_AsciiString, CafShapeStyle> myStyles;
  NCollection_Map<quorvane::handle<Image_Texture>> myImageFailKeys; //!< textures whose copy failed
  Graphic3d_MaterialAspect myDefaultMaterial;
  unsigned int myNbMaterials;
  bool myIsFailed;
  // destination file names already taken by a texture source
  NCollection_DataMap<TCollection_AsciiString, TCollection_AsciiString> myCopiedTextures;
  OSD_FileTransaction* myTransaction; //!< the writer's; null: textures are put in place one by one
};

#endif
