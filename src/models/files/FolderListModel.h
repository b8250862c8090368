#ifndef FolderListModel_HeaderFile
#define FolderListModel_HeaderFile

#include "FileProp.h"

#include <QAbstractListModel>
#include <QDir>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QTimer;

//! The entries of one folder for the file panel: directories, files that
//! match the name filters, optionally hidden entries and "." and "..".
//!
//! Listing never runs on the GUI thread: each reload starts a scanner
//! thread with copies of the folder, the filters and the flags, and the
//! finished list replaces all rows in one model reset. A newer reload stops
//! older scanners between entries and drops their results. Scanners are no
//! children of the model: a model may be destroyed while they run.
class FolderListModel : public QAbstractListModel
{
  Q_OBJECT
  Q_PROPERTY(int id READ id CONSTANT)
  Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
  Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters)
  Q_PROPERTY(SortField sortField READ sortField WRITE setSortField)
  Q_PROPERTY(bool sortReversed READ sortReversed WRITE setSortReversed)
  Q_PROPERTY(bool showFiles READ isShowFiles WRITE setShowFiles REVISION 1)
  Q_PROPERTY(bool showDirs READ isShowDirs WRITE setShowDirs)
  Q_PROPERTY(bool showDirsFirst READ isShowDirsFirst WRITE setShowDirsFirst)
  Q_PROPERTY(bool showDotAndDotDot READ isShowDotAndDotDot WRITE setShowDotAndDotDot)
  Q_PROPERTY(bool showHidden READ isShowHidden WRITE setShowHidden REVISION 1)
  Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
  enum SortField : int
  {
    Unsorted = 0,
    Name,
    Time,
    Size,
    Type
  };
  Q_ENUM(SortField)

  enum Role
  {
    Role_FileName = Qt::UserRole + 1,
    Role_FilePath,
    Role_FileBaseName,
    Role_FileSuffix,
    Role_FileSize,
    Role_FileIsDir,
    Role_FileUrl
  };

  //! Lists a path (already without its scheme) with the given name filters;
  //! asks theToStop between entries and gives up when it answers true.
  typedef std::function<FilePropList(const QString& thePath, const QStringList& theNameFilters,
                                     const std::function<bool()>& theToStop)>
    Lister;

  class DirScanner;

  explicit FolderListModel(QObject* theParent = nullptr);
  ~FolderListModel() override;

  int id() const { return myId; }
  QString folder() const { return myFolder; }
  void setFolder(const QString& theFolder);
  QStringList nameFilters() const { return myNameFilters; }
  void setNameFilters(const QStringList& theFilters);
  SortField sortField() const { return mySortField; }
  void setSortField(SortField theField);
  bool sortReversed() const { return mySortReversed; }
  void setSortReversed(bool theIsReversed);
  bool isShowFiles() const { return myShowFiles; }
  void setShowFiles(bool theToShow);
  bool isShowDirs() const { return myShowDirs; }
  void setShowDirs(bool theToShow);
  bool isShowDirsFirst() const { return myShowDirsFirst; }
  void setShowDirsFirst(bool theToShow);
  bool isShowDotAndDotDot() const { return myShowDotAndDotDot; }
  void setShowDotAndDotDot(bool theToShow);
  bool isShowHidden() const { return myShowHidden; }
  void setShowHidden(bool theToShow);
  int count() const { return myRows.size(); }

  //! Whether a listing is under way (between waitingChanged true and false).
  bool isWaiting() const { return myIsWaiting; }

  QModelIndex index(int theRow, int theColumn = 0, const QModelIndex& theParent = QModelIndex()) const override;
  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  QHash<int, QByteArray> roleNames() const override;

  //! The value of the role named theProperty in row theIdx; invalid for an
  //! unknown name or a row out of range.
  Q_INVOKABLE QVariant get(int theIdx, const QString& theProperty) const;
  //! Reloads at the next turn of the event loop; repeated calls fold into one.
  Q_INVOKABLE void refresh();

  //! Starts a new listing; an empty folder stops the running one and keeps the rows.
  virtual void reloadData();
  //! The rows of one directory, listed on the calling thread.
  virtual FilePropList folderEntries(const QString& thePath, const QStringList& theNameFilters) const;
  //! Replaces all rows in one model reset.
  virtual void setFileList(const FilePropList& theList);

  void insertFileProperty(const FileProp& theProp, int thePosition);
  void removeFileProperty(int theRow);

  //! The row of one entry.
  static FileProp fileProperties(const QFileInfo& theInfo) { return fileProperties(theInfo, sizeUnits()); }
  //! The same with the size units of sizeUnits().
  static FileProp fileProperties(const QFileInfo& theInfo, const QStringList& theSizeUnits);
  //! The translated units of size texts.
  static QStringList sizeUnits();
  //! theSize in bytes as "<n> <unit>" (b, KiB, MiB, GiB).
  static QString sizeAsStr(qint64 theSize);
  //! The directory filters of the current flags and name filters.
  QDir::Filters fileFilters() const;
  int roleFromString(const QString& theName) const;

  //! The entries of thePath in the order of QDir's default sort (name,
  //! case ignored); empty when thePath is no directory or theToStop said so.
  static FilePropList listDirectory(const QString& thePath, const QStringList& theNameFilters,
                                    QDir::Filters theFilters, const std::function<bool()>& theToStop);

signals:
  void folderChanged();
  void rowCountChanged();
  void countChanged();
  void waitingChanged(int theId, bool theIsWaiting);

public slots:
  //! Installs theList when it is still for the current folder and filters.
  void onScanCompleted(const QString& theFolder, const QStringList& theNameFilters, const FilePropList& theList);
  void onRefreshTimeout();

protected:
  //! What the scanner of a reload runs, built on the GUI thread from copies.
  virtual Lister makeLister() const;
  //! The folder without its "file" scheme; empty for a folder of another
  //! scheme, which lists nothing.
  static QString localPath(const QString& theFolder);

private:
  template <class T>
  void setAndReload(T& theField, const T& theValue)
  {
    if (theField != theValue)
    {
      theField = theValue;
      reloadData();
    }
  }

private:
  int myId;
  FilePropList myRows;
  QString myFolder;
  QStringList myNameFilters;
  SortField mySortField;
  bool mySortReversed;
  bool myShowDotAndDotDot;
  bool myShowDirs;
  bool myShowFiles;
  bool myShowHidden;
  bool myShowDirsFirst;
  bool myIsWaiting;
  QTimer* myRefreshTimer;
  //! Bumped by every reload and by the destructor; a scanner whose number is
  //! no longer current stops and its result is dropped.
  std::shared_ptr<std::atomic<quint64>> myGeneration;
};

//! The thread of one listing. It holds only copies and the shared reload
//! counter, never the model, and deletes itself once finished.
class FolderListModel::DirScanner : public QThread
{
  Q_OBJECT
public:
  DirScanner(const QString& theFolder, const QStringList& theNameFilters, bool theDirsFirst,
             const FolderListModel::Lister& theLister, const std::shared_ptr<std::atomic<quint64>>& theGeneration);
  ~DirScanner() override;

  //! The rows of theFolder (scheme removed, directories first when asked).
  FilePropList loadFolder(const QString& theFolder, const QStringList& theNameFilters) const;

  quint64 generation() const { return myNumber; }

  //! Scanner objects alive in the process (running or waiting for deletion).
  static int instanceCount();

  //! Stops every listing at its next entry and waits for the threads to end;
  //! also run when the application object goes.
  static void stopAll();

signals:
  void scanCompleted(const QString& theFolder, const QStringList& theNameFilters, const FilePropList& theList);

protected:
  void run() override;

private:
  bool isStale() const { return myGeneration->load() != myNumber; }

private:
  QString myFolder;
  QStringList myNameFilters;
  bool myDirsFirst;
  FolderListModel::Lister myLister;
  std::shared_ptr<std::atomic<quint64>> myGeneration;
  quint64 myNumber;
};

#endif
