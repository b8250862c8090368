#ifndef StorageInfo_HeaderFile
#define StorageInfo_HeaderFile

#include <QString>

//! One storage location of the file panel.
struct StorageInfo
{
  QString mountPoint;      //!< absolute path of the location's root
  QString name;            //!< display name; empty for an unnamed storage
  QString mountLabel;      //!< the volume's label as the platform shows it
  QString mountType;       //!< "HDD" for a file-system root, empty for a folder
  bool isReadOnly = false; //!< shown only in the fallback display name
  int number = 0;          //!< ordinal of an unnamed storage, shown from 2 on

  //! The name, or "SD Card" with the ordinal and the read-only mark.
  QString mountName() const
  {
    if (!name.isEmpty())
    {
      return name;
    }
    QString aName = "SD Card";
    if (number >= 2)
    {
      aName += QString(" (%1)").arg(number);
    }
    if (isReadOnly)
    {
      aName += " (Read only)";
    }
    return aName;
  }
};

#endif
