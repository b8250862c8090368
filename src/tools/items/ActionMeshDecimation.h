#ifndef ActionMeshDecimation_HeaderFile
#define ActionMeshDecimation_HeaderFile

#include <ActionBase.h>

#include <QStringList>

class CmdAppItem;

//! The mesh decimation tool: counts of the mesh parts selected, node
//! merging by smoothing angle and a decimation of the chosen algorithm run
//! on them, and the counts again next to those before the first run.
class ActionMeshDecimation : public ActionBase
{
  Q_OBJECT
  Q_PROPERTY(int nbParts READ nbParts WRITE setNbParts NOTIFY statsChanged)
  Q_PROPERTY(int nbFaces READ nbFaces WRITE setNbFaces NOTIFY statsChanged)
  Q_PROPERTY(int nbNodes READ nbNodes WRITE setNbNodes NOTIFY statsChanged)
  Q_PROPERTY(int nbElems READ nbElems WRITE setNbElems NOTIFY statsChanged)
  Q_PROPERTY(int nbPartsOld READ nbPartsOld WRITE setNbPartsOld NOTIFY statsChanged)
  Q_PROPERTY(int nbFacesOld READ nbFacesOld WRITE setNbFacesOld NOTIFY statsChanged)
  Q_PROPERTY(int nbNodesOld READ nbNodesOld WRITE setNbNodesOld NOTIFY statsChanged)
  Q_PROPERTY(int nbElemsOld READ nbElemsOld WRITE setNbElemsOld NOTIFY statsChanged)
  Q_PROPERTY(int decimator READ getDecimator WRITE setDecimator NOTIFY decimatorChanged)
public:
  explicit ActionMeshDecimation(QQuickItem* theParent = nullptr);

  //! Counts of the selection (current) and of the selection before the
  //! first run (old); a write tells only a change.
  int nbParts() const { return myStats[0]; }
  int nbFaces() const { return myStats[1]; }
  int nbNodes() const { return myStats[2]; }
  int nbElems() const { return myStats[3]; }
  int nbPartsOld() const { return myStatsOld[0]; }
  int nbFacesOld() const { return myStatsOld[1]; }
  int nbNodesOld() const { return myStatsOld[2]; }
  int nbElemsOld() const { return myStatsOld[3]; }
  void setNbParts(int theValue) { setCount(myStats[0], theValue); }
  void setNbFaces(int theValue) { setCount(myStats[1], theValue); }
  void setNbNodes(int theValue) { setCount(myStats[2], theValue); }
  void setNbElems(int theValue) { setCount(myStats[3], theValue); }
  void setNbPartsOld(int theValue) { setCount(myStatsOld[0], theValue); }
  void setNbFacesOld(int theValue) { setCount(myStatsOld[1], theValue); }
  void setNbNodesOld(int theValue) { setCount(myStatsOld[2], theValue); }
  void setNbElemsOld(int theValue) { setCount(myStatsOld[3], theValue); }

  //! "No merging", then the angles up to "Any angle"; the index is the
  //! node merging's smoothing angle.
  Q_INVOKABLE QStringList getSmoothAngles() const;
  //! "No decimation", then the algorithms: the index less one is the
  //! decimation's algorithm.
  Q_INVOKABLE QStringList getDecimators() const;

  Q_INVOKABLE int getSmoothAngle() const { return mySmoothAngle; }
  Q_INVOKABLE void setSmoothAngle(int theIndex);
  Q_INVOKABLE int getDecimator() const { return myDecimateAlgo + 1; }
  //! Stores the algorithm of theIndex and tells it, every time.
  Q_INVOKABLE void setDecimator(int theIndex);
  Q_INVOKABLE int getDecimationFactor() const { return myDecimationFactor; }
  //! A factor below 2 (no reduction, or a growth) is refused: the factor stays.
  Q_INVOKABLE void setDecimationFactor(int theFactor);
  Q_INVOKABLE int getNbClusterDivisions() const { return myNbClusterDivisions; }
  Q_INVOKABLE void setNbClusterDivisions(int theNb) { myNbClusterDivisions = theNb; }

  //! Under the item's lock: merges the nodes when an angle is chosen, then
  //! decimates when an algorithm is, each run whatever the other gave, and
  //! counts the selection again (the old counts stay).
  Q_INVOKABLE void perform();

public slots:
  //! True when there is something to run: merging or decimation.
  bool isReadyToCreate() const override;
  //! Counts the selection, under the item's lock.
  void initData() override;
  //! Resets the tool and ends it in the application item.
  void cancel() override;
  //! Follows the application item's selection.
  void initConnections() override;
  void closeConnections() override;
  //! While the tool is active: counts the selection into both sets and tells it.
  virtual void onSelectionChanged();

signals:
  void statsChanged();
  void decimatorChanged();

private:
  //! The application item as the commands know it; null without one.
  CmdAppItem* appItem() const;
  void setCount(int& theField, int theValue);
  //! Counts the selection into the current counts, and into the old ones too.
  void fetchStats(bool theToSetOld);

private:
  int mySmoothAngle = 2;
  int myDecimateAlgo = -1;
  int myDecimationFactor = 2;
  int myNbClusterDivisions = 32;
  int myStats[4] = {0, 0, 0, 0};    //!< parts, faces, nodes, elements
  int myStatsOld[4] = {0, 0, 0, 0}; //!< the same at the last selection change
};

#endif
