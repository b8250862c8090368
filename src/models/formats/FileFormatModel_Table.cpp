// The formats the user interface offers, with their descriptions and file
// extensions; type and operations come from the format table's bits.
#include "FileFormatModel.h"

#include <Tools.h>

#include <QCoreApplication>

namespace
{
  struct FormatEntry
  {
    FileFormat Format;
    const char* Title;
    const char* Extensions; //!< in order of preference, separated by blanks
  };

  const FormatEntry THE_ENTRIES[] = {
    { FileFormat_BREP, QT_TRANSLATE_NOOP("FileFormatModel", "Quorvane Boundary Representation"), "brep" },
    { FileFormat_STEP, QT_TRANSLATE_NOOP("FileFormatModel", "STandard for Exchange of Product model data"),
      "stp step" },
    { FileFormat_IGES, QT_TRANSLATE_NOOP("FileFormatModel", "Initial Graphics Exchange Specification"), "igs iges" },
    { FileFormat_XBF, QT_TRANSLATE_NOOP("FileFormatModel", "Quorvane Data eXchange Binary Format"), "xbf" },
    { FileFormat_XmlXCAF, QT_TRANSLATE_NOOP("FileFormatModel", "Quorvane Data eXchange XML Format"), "xml" },
    { FileFormat_DXF, QT_TRANSLATE_NOOP("FileFormatModel", "Drawing Exchange Format"), "dxf" },
    { FileFormat_XT, QT_TRANSLATE_NOOP("FileFormatModel", "Parasolid XT File"), "x_t xt x_b xb xmt_txt xmt_bin" },
    { FileFormat_ACIS, QT_TRANSLATE_NOOP("FileFormatModel", "ACIS"), "sat asat" },
    { FileFormat_BinACIS, QT_TRANSLATE_NOOP("FileFormatModel", "BinACIS"), "sab asab" },
    { FileFormat_PLY, QT_TRANSLATE_NOOP("FileFormatModel", "Polygon File Format"), "ply" },
    { FileFormat_STL, QT_TRANSLATE_NOOP("FileFormatModel", "STereo Lithography Format"), "stl" },
    { FileFormat_OBJ, QT_TRANSLATE_NOOP("FileFormatModel", "Wavefront Object"), "obj" },
    { FileFormat_OFF, QT_TRANSLATE_NOOP("FileFormatModel", "Object File Format"), "off" },
    { FileFormat_glTF, QT_TRANSLATE_NOOP("FileFormatModel", "GL Transmission Format"), "gltf glb" },
    { FileFormat_glb, QT_TRANSLATE_NOOP("FileFormatModel", "GL Transmission Format (Binary)"), "glb" },
    { FileFormat_FBX, QT_TRANSLATE_NOOP("FileFormatModel", "FBX"), "fbx" },
    { FileFormat_JT, QT_TRANSLATE_NOOP("FileFormatModel", "JT"), "jt" },
    { FileFormat_MSH, QT_TRANSLATE_NOOP("FileFormatModel", "Gmsh mesh File"), "msh" },
    { FileFormat_WRL, QT_TRANSLATE_NOOP("FileFormatModel", "VRML (Virtual Reality Modeling Language)"), "wrl" },
    { FileFormat_BLEND, QT_TRANSLATE_NOOP("FileFormatModel", "Blender file"), "blend" },
    { FileFormat_3DS, QT_TRANSLATE_NOOP("FileFormatModel", "3DS"), "3ds" },
    { FileFormat_3MF, QT_TRANSLATE_NOOP("FileFormatModel", "3MF"), "3mf" },
    { FileFormat_AC3D, QT_TRANSLATE_NOOP("FileFormatModel", "AC3D"), "ac" },
    { FileFormat_AMF, QT_TRANSLATE_NOOP("FileFormatModel", "Additive Manufacturing File Format"), "amf" },
    { FileFormat_ASE, QT_TRANSLATE_NOOP("FileFormatModel", "ASE"), "ase" },
    { FileFormat_COLLADA, QT_TRANSLATE_NOOP("FileFormatModel", "COLLADA"), "dae" },
    { FileFormat_X3D, QT_TRANSLATE_NOOP("FileFormatModel", "X3D"), "x3d x3dv" },
    { FileFormat_RHINO, QT_TRANSLATE_NOOP("FileFormatModel", "Rhino"), "3dm" },
    { FileFormat_IFC, QT_TRANSLATE_NOOP("FileFormatModel", "IFC"), "ifc ifcxml" },
    { FileFormat_PTS, QT_TRANSLATE_NOOP("FileFormatModel", "PTS Point Cloud data"), "pts" },
    { FileFormat_PNG, QT_TRANSLATE_NOOP("FileFormatModel", "Portable Network Graphics"), "png" },
    { FileFormat_LOG, QT_TRANSLATE_NOOP("FileFormatModel", "Application log"), "log" },
  };

  FileFormatModel::FormatType typeOfFlags(uint32_t theFlags)
  {
    if ((theFlags & FileFormatFlags_BRep) != 0)
    {
      return (theFlags & FileFormatFlags_Mesh) != 0 ? FileFormatModel::CADMESH : FileFormatModel::CAD;
    }
    if ((theFlags & FileFormatFlags_Mesh) != 0)
    {
      return FileFormatModel::MESH;
    }
    if ((theFlags & FileFormatFlags_PointCloud) != 0)
    {
      return FileFormatModel::PNTCLOUD;
    }
    if ((theFlags & FileFormatFlags_Volume) != 0)
    {
      return FileFormatModel::VOLUME;
    }
    if ((theFlags & (FileFormatFlags_Image | FileFormatFlags_Log)) != 0)
    {
      return FileFormatModel::OTHER;
    }
    return FileFormatModel::Unknown;
  }

  const FormatEntry* findEntry(FileFormat theFormat)
  {
    for (const FormatEntry& anEntry : THE_ENTRIES)
    {
      if (anEntry.Format == theFormat)
      {
        return &anEntry;
      }
    }
    return nullptr;
  }
}

void FileFormatModel::registerFormats()
{
  myFormatList.clear();
  for (QString* aSummary : { &myFormatsRead, &myFormatsReadCad, &myFormatsReadMesh, &myFormatsReadOnly,
                             &myFormatsReadWrite, &myFormatsWriteOnly })
  {
    aSummary->clear();
  }
  for (const Tools::NamedFormat& aRow : Tools::THE_NAMED_FORMATS)
  {
    FormatInfo anInfo;
    anInfo.type = typeOfFlags(aRow.Flags);
    anInfo.operations = ((aRow.Flags & FileFormatFlags_Import) != 0 ? Import : 0)
                      | ((aRow.Flags & FileFormatFlags_Export) != 0 ? Export : 0);
    const FormatEntry* anEntry = findEntry(aRow.Format);
    if (anInfo.operations == 0 || anEntry == nullptr)
    {
      continue;
    }
    anInfo.name = QString::fromLatin1(Tools::FormatName(aRow.Format));
    anInfo.title = QCoreApplication::translate("FileFormatModel", anEntry->Title);
    anInfo.extensions = QString::fromLatin1(anEntry->Extensions).split(' ', Qt::SkipEmptyParts);
    registerFormat(anInfo);
  }
}
