#ifndef FileProp_HeaderFile
#define FileProp_HeaderFile

#include <QList>
#include <QMetaType>
#include <QString>

//! One listed entry of a folder or network listing.
struct FileProp
{
  QString path;     //!< the listed folder joined with the name
  QString name;
  QString baseName; //!< up to the first dot
  QString suffix;   //!< after the last dot
  QString sizeText; //!< "0 b" for a directory
  bool isDir = false;
};

typedef QList<FileProp> FilePropList;
Q_DECLARE_METATYPE(FilePropList)

#endif
