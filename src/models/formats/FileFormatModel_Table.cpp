// The formats the user interface offers: the rows of the format table that
// have a title, with their file-browser extensions; type and operations come
// from the row's bits.
#include "FileFormatModel.h"

#include <Tools.h>

#include <QCoreApplication>

namespace
{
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
}

void FileFormatModel::registerFormats()
{
  myFormatList.clear();
  for (QString* aSummary : { &myFormatsRead, &myFormatsReadCad, &myFormatsReadMesh, &myFormatsReadOnly,
                             &myFormatsReadWrite, &myFormatsWriteOnly })
  {
    aSummary->clear();
  }
  for (const Tools::NamedFormat* aRow : Tools::AllFormats())
  {
    FormatInfo anInfo;
    anInfo.type = typeOfFlags(aRow->Flags);
    anInfo.operations = ((aRow->Flags & FileFormatFlags_Import) != 0 ? Import : 0)
                      | ((aRow->Flags & FileFormatFlags_Export) != 0 ? Export : 0);
    if (anInfo.operations == 0 || aRow->Title == nullptr)
    {
      continue;
    }
    anInfo.name = QString::fromLatin1(aRow->Name);
    anInfo.title = QCoreApplication::translate("FileFormatModel", aRow->Title);
    anInfo.extensions = QString::fromLatin1(aRow->FilterExtensions).split(' ', Qt::SkipEmptyParts);
    registerFormat(anInfo);
  }
}
