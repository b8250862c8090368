<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>ActionAdvancedSection</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create advanced section</source>
        <translation>Créer une coupe avancée</translation>
    </message>
    <message>
        <source>No section plane: the section needs a clipping plane</source>
        <translation>Aucun plan de coupe : la coupe a besoin d'un plan de découpe</translation>
    </message>
    <message>
        <source>Show clipping plane</source>
        <translation>Afficher le plan de découpe</translation>
    </message>
    <message>
        <source>Show hull</source>
        <translation>Afficher la coque</translation>
    </message>
    <message>
        <source>X parameter, </source>
        <translation>Paramètre X, </translation>
    </message>
</context>
<context>
    <name>ActionDimensionAngle</name>
    <message>
        <source>Angle cannot be computed.
</source>
        <translation>L'angle ne peut pas être calculé.
</translation>
    </message>
    <message>
        <source>Angle presentation cannot be computed.
</source>
        <translation>La présentation de l'angle ne peut pas être calculée.
</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Between two planar faces</source>
        <translation>Entre deux faces planes</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Measure Angle</source>
        <translation>Mesurer un angle</translation>
    </message>
    <message>
        <source>Pick the first face</source>
        <translation>Choisissez la première face</translation>
    </message>
    <message>
        <source>Pick the second face</source>
        <translation>Choisissez la deuxième face</translation>
    </message>
    <message>
        <source>Selected face is not planar.</source>
        <translation>La face sélectionnée n'est pas plane.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ActionDimensionDistance</name>
    <message>
        <source>Between two points</source>
        <translation>Entre deux points</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Distance cannot be created.
</source>
        <translation>La distance ne peut pas être créée.
</translation>
    </message>
    <message>
        <source>Distance cannot be created.
Selected items are too close to each other.</source>
        <translation>La distance ne peut pas être créée.
Les éléments sélectionnés sont trop proches l'un de l'autre.</translation>
    </message>
    <message>
        <source>Distance presentation cannot be computed.
</source>
        <translation>La présentation de la distance ne peut pas être calculée.
</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>Mesurer la distance</translation>
    </message>
    <message>
        <source>Pick the first point</source>
        <translation>Choisissez le premier point</translation>
    </message>
    <message>
        <source>Pick the second point</source>
        <translation>Choisissez le second point</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ActionDimensionRadius</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Create diameter</source>
        <translation>Créer un diamètre</translation>
    </message>
    <message>
        <source>Measure Radius</source>
        <translation>Mesurer un rayon</translation>
    </message>
    <message>
        <source>On circular edge</source>
        <translation>Sur une arête circulaire</translation>
    </message>
    <message>
        <source>Pick the circular edge</source>
        <translation>Choisissez l'arête circulaire</translation>
    </message>
    <message>
        <source>Radius cannot be computed.
</source>
        <translation>Le rayon ne peut pas être calculé.
</translation>
    </message>
    <message>
        <source>Radius cannot be computed. Too low value.</source>
        <translation>Le rayon ne peut pas être calculé. Valeur trop faible.</translation>
    </message>
    <message>
        <source>Radius presentation cannot be computed.
</source>
        <translation>La présentation du rayon ne peut pas être calculée.
</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ActionMaterialEditor</name>
    <message>
        <source>%1 used material(s)</source>
        <translation>%1 matériau(x) utilisé(s)</translation>
    </message>
    <message>
        <source>Alpha Cutoff, %</source>
        <translation>Seuil alpha, %</translation>
    </message>
    <message>
        <source>Alpha cutoff %1 has been set to material %2</source>
        <translation>Le seuil alpha %1 a été appliqué au matériau %2</translation>
    </message>
    <message>
        <source>Alpha mode</source>
        <translation>Mode alpha</translation>
    </message>
    <message>
        <source>Alpha mode %1 has been set to material %2</source>
        <translation>Le mode alpha %1 a été appliqué au matériau %2</translation>
    </message>
    <message>
        <source>Ambient color</source>
        <translation>Couleur ambiante</translation>
    </message>
    <message>
        <source>Assign active material to selected objects</source>
        <translation>Affecter le matériau actif aux objets sélectionnés</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Base color</source>
        <translation>Couleur de base</translation>
    </message>
    <message>
        <source>Base color texture</source>
        <translation>Texture de couleur de base</translation>
    </message>
    <message>
        <source>Base color texture '%1' has been set to material %2</source>
        <translation>La texture de couleur de base « %1 » a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Blinn–Phong properties</source>
        <translation>Propriétés Blinn–Phong</translation>
    </message>
    <message>
        <source>Clone current material</source>
        <translation>Dupliquer le matériau courant</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color %1 has been set to material %2</source>
        <translation>La couleur %1 a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>Create new material</source>
        <translation>Créer un nouveau matériau</translation>
    </message>
    <message>
        <source>Delete current material</source>
        <translation>Supprimer le matériau courant</translation>
    </message>
    <message>
        <source>Diffuse color</source>
        <translation>Couleur diffuse</translation>
    </message>
    <message>
        <source>Diffuse texture</source>
        <translation>Texture diffuse</translation>
    </message>
    <message>
        <source>Diffuse texture '%1' has been set to material %2</source>
        <translation>La texture diffuse « %1 » a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>Document has no materials to merge</source>
        <translation>Le document n'a aucun matériau à fusionner</translation>
    </message>
    <message>
        <source>Document has no unused materials to remove</source>
        <translation>Le document n'a aucun matériau inutilisé à supprimer</translation>
    </message>
    <message>
        <source>Double sided</source>
        <translation>Double face</translation>
    </message>
    <message>
        <source>Double sided shading has been set to material %1</source>
        <translation>L'ombrage double face a été appliqué au matériau %1</translation>
    </message>
    <message>
        <source>Double-sided shading</source>
        <translation>Ombrage double face</translation>
    </message>
    <message>
        <source>Emission</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Emissive color</source>
        <translation>Couleur émissive</translation>
    </message>
    <message>
        <source>Emissive texture</source>
        <translation>Texture émissive</translation>
    </message>
    <message>
        <source>Emissive texture '%1' has been set to material %2</source>
        <translation>La texture émissive « %1 » a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>General properties</source>
        <translation>Propriétés générales</translation>
    </message>
    <message>
        <source>Index of Refraction</source>
        <translation>Indice de réfraction</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Material %1 has been removed from the document</source>
        <translation>Le matériau %1 a été retiré du document</translation>
    </message>
    <message>
        <source>Material manager</source>
        <translation>Gestionnaire de matériaux</translation>
    </message>
    <message>
        <source>Material preset</source>
        <translation>Matériau prédéfini</translation>
    </message>
    <message>
        <source>Merge duplicates</source>
        <translation>Fusionner les doublons</translation>
    </message>
    <message>
        <source>Merged materials: %1</source>
        <translation>Matériaux fusionnés : %1</translation>
    </message>
    <message>
        <source>Metallic, %</source>
        <translation>Métallique, %</translation>
    </message>
    <message>
        <source>Metallic-roughness</source>
        <translation>Métallique-rugosité</translation>
    </message>
    <message>
        <source>Metallic-roughness texture</source>
        <translation>Texture métallique-rugosité</translation>
    </message>
    <message>
        <source>Metallic-roughness texture '%1' has been set to material %2</source>
        <translation>La texture métallique-rugosité « %1 » a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>More delete operations</source>
        <translation>Autres suppressions</translation>
    </message>
    <message>
        <source>New material %1 has been added to the document</source>
        <translation>Le nouveau matériau %1 a été ajouté au document</translation>
    </message>
    <message>
        <source>Normal texture</source>
        <translation>Texture de normales</translation>
    </message>
    <message>
        <source>Normal texture '%1' has been set to material %2</source>
        <translation>La texture de normales « %1 » a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>Occlusion texture</source>
        <translation>Texture d'occlusion</translation>
    </message>
    <message>
        <source>Occlusion texture '%1' has been set to material %2</source>
        <translation>La texture d'occlusion « %1 » a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>PBR metallic-roughness</source>
        <translation>PBR métallique-rugosité</translation>
    </message>
    <message>
        <source>Preset '%1' has been set to material %2</source>
        <translation>Le préréglage « %1 » a été appliqué au matériau %2</translation>
    </message>
    <message>
        <source>Remove unused</source>
        <translation>Supprimer les inutilisés</translation>
    </message>
    <message>
        <source>Rename current material</source>
        <translation>Renommer le matériau actuel</translation>
    </message>
    <message>
        <source>Roughness, %</source>
        <translation>Rugosité, %</translation>
    </message>
    <message>
        <source>Select image file for %1</source>
        <translation>Choisir un fichier image pour %1</translation>
    </message>
    <message>
        <source>Selected objects</source>
        <translation>Objets sélectionnés</translation>
    </message>
    <message>
        <source>Shininess, %</source>
        <translation>Brillance, %</translation>
    </message>
    <message>
        <source>Single sided</source>
        <translation>Simple face</translation>
    </message>
    <message>
        <source>Single sided shading has been set to material %1</source>
        <translation>L'ombrage simple face a été appliqué au matériau %1</translation>
    </message>
    <message>
        <source>Specular color</source>
        <translation>Couleur spéculaire</translation>
    </message>
    <message>
        <source>Tip: click button to assign active material</source>
        <translation>Astuce : cliquez sur le bouton pour affecter le matériau actif</translation>
    </message>
    <message>
        <source>Transparency %1 has been set to material %2</source>
        <translation>La transparence %1 a été appliquée au matériau %2</translation>
    </message>
    <message>
        <source>Transparency, %</source>
        <translation>Transparence, %</translation>
    </message>
    <message>
        <source>Unassign materials from selected objects</source>
        <translation>Retirer les matériaux des objets sélectionnés</translation>
    </message>
    <message>
        <source>Unused materials %1 have been removed from the document</source>
        <translation>Les matériaux inutilisés %1 ont été retirés du document</translation>
    </message>
    <message>
        <source>no preset</source>
        <translation>aucun préréglage</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>ActionMeshDecimation</name>
    <message>
        <source>Any angle</source>
        <translation>Tout angle</translation>
    </message>
    <message>
        <source>Clustering</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Decimation factor, x</source>
        <translation>Facteur de décimation, x</translation>
    </message>
    <message>
        <source>Decimator</source>
        <translation>Décimateur</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Mesh decimation</source>
        <translation>Décimation du maillage</translation>
    </message>
    <message>
        <source>Nb. Cluster divisions</source>
        <translation>Nb. de divisions en grappes</translation>
    </message>
    <message>
        <source>Nb.Elems: </source>
        <translation>Nb. d'éléments : </translation>
    </message>
    <message>
        <source>Nb.Faces: </source>
        <translation>Nb. de faces : </translation>
    </message>
    <message>
        <source>Nb.Nodes: </source>
        <translation>Nb. de nœuds : </translation>
    </message>
    <message>
        <source>Nb.Parts: </source>
        <translation>Nb. de pièces : </translation>
    </message>
    <message>
        <source>No decimation</source>
        <translation>Sans décimation</translation>
    </message>
    <message>
        <source>No merging</source>
        <translation>Sans fusion</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Quadric</source>
        <translation>Quadrique</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Smooth angle</source>
        <translation>Angle de lissage</translation>
    </message>
</context>
<context>
    <name>ActionObjectDynamics</name>
    <message>
        <source>15° limit</source>
        <translation>limite de 15°</translation>
    </message>
    <message>
        <source>30° limit</source>
        <translation>limite de 30°</translation>
    </message>
    <message>
        <source>45° limit</source>
        <translation>limite de 45°</translation>
    </message>
    <message>
        <source>AABB</source>
        <translation>AABB</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Collision points</source>
        <translation>Points de collision</translation>
    </message>
    <message>
        <source>Convex Hull</source>
        <translation>Enveloppe convexe</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>First person height, cm</source>
        <translation>Taille à la première personne, cm</translation>
    </message>
    <message>
        <source>First person step height, cm</source>
        <translation>Hauteur de marche à la première personne, cm</translation>
    </message>
    <message>
        <source>First person width, cm</source>
        <translation>Largeur à la première personne, cm</translation>
    </message>
    <message>
        <source>Follow object</source>
        <translation>Suivre l'objet</translation>
    </message>
    <message>
        <source>Forward direction</source>
        <translation>Direction avant</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Free yaw</source>
        <translation>Lacet libre</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Locked up</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Manipulator tool</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Mass, kg</source>
        <translation>Masse, kg</translation>
    </message>
    <message>
        <source>OBB</source>
        <translation>OBB</translation>
    </message>
    <message>
        <source>Object dynamics</source>
        <translation>Dynamique des objets</translation>
    </message>
    <message>
        <source>Pitch rotation constraint</source>
        <translation>Contrainte de tangage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset on deactivation</source>
        <translation>Réinitialiser à la désactivation</translation>
    </message>
    <message>
        <source>Roll rotation constraint</source>
        <translation>Contrainte de roulis</translation>
    </message>
    <message>
        <source>Scene dynamics</source>
        <translation>Dynamique de la scène</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Yaw rotation constraint</source>
        <translation>Contrainte de lacet</translation>
    </message>
</context>
<context>
    <name>ActionObjectTags</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Manage tags</source>
        <translation>Gérer les étiquettes</translation>
    </message>
    <message>
        <source>New tag</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Tag already exists</source>
        <translation>L'étiquette existe déjà</translation>
    </message>
</context>
<context>
    <name>CameraPathMenu</name>
    <message>
        <source>Camera path</source>
        <translation>Trajectoire de la caméra</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>ChangeLogDialog</name>
    <message>
        <source>The app has been updated to version</source>
        <translation>L'application a été mise à jour vers la version</translation>
    </message>
    <message>
        <source>What's new</source>
        <translation>Nouveautés</translation>
    </message>
</context>
<context>
    <name>ClippingBar</name>
    <message>
        <source>Box</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Capping</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Hide model</source>
        <translation>Masquer le modèle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Show plane</source>
        <translation>Afficher le plan</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>CmdCopy</name>
    <message>
        <source>Copy: nothing is selected</source>
        <translation>Copier : rien n'est sélectionné</translation>
    </message>
    <message>
        <source>Copy: nothing was copied</source>
        <translation>Copier : rien n'a été copié</translation>
    </message>
</context>
<context>
    <name>CmdDelete</name>
    <message>
        <source>%1 have been removed</source>
        <translation>%1 : supprimé(s)</translation>
    </message>
    <message>
        <source>Delete: nothing is selected</source>
        <translation>Supprimer : rien n'est sélectionné</translation>
    </message>
    <message>
        <source>Delete: nothing was deleted</source>
        <translation>Supprimer : rien n'a été supprimé</translation>
    </message>
</context>
<context>
    <name>CmdMeshModification</name>
    <message>
        <source>Mesh modification [%1] has been applied to %2 sub-meshes.
Number of elements has been changed from %3 to %4
Number of nodes has been changed from %5 to %6</source>
        <translation>La modification du maillage [%1] a été appliquée à %2 sous-maillages.
Le nombre d'éléments est passé de %3 à %4
Le nombre de nœuds est passé de %5 à %6</translation>
    </message>
    <message>
        <source>Mesh modification is not possible.</source>
        <translation>La modification du maillage n'est pas possible.</translation>
    </message>
    <message>
        <source>Mesh modification: nothing is selected</source>
        <translation>Modification du maillage : rien n'est sélectionné</translation>
    </message>
    <message>
        <source>decimation</source>
        <translation>décimation</translation>
    </message>
    <message>
        <source>merging nodes</source>
        <translation>fusion des nœuds</translation>
    </message>
</context>
<context>
    <name>CmdNavigationAction</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Movement speed %1</source>
        <translation>Vitesse de déplacement %1</translation>
    </message>
    <message>
        <source>Pitch clockwise</source>
        <translation>Tangage dans le sens horaire</translation>
    </message>
    <message>
        <source>Pitch counter-clockwise</source>
        <translation>Tangage dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Roll clockwise</source>
        <translation>Roulis dans le sens horaire</translation>
    </message>
    <message>
        <source>Roll counter-clockwise</source>
        <translation>Roulis dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Thrust %1</source>
        <translation>Poussée %1</translation>
    </message>
    <message>
        <source>Yaw clockwise</source>
        <translation>Lacet dans le sens horaire</translation>
    </message>
    <message>
        <source>Yaw counter-clockwise</source>
        <translation>Lacet dans le sens antihoraire</translation>
    </message>
    <message>
        <source>ahead</source>
        <translation>en avant</translation>
    </message>
    <message>
        <source>back</source>
        <translation>en arrière</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
</context>
<context>
    <name>CmdRename</name>
    <message>
        <source>Instance name '%1' has been changed to '%2'</source>
        <translation>Le nom de l'instance '%1' a été changé en '%2'</translation>
    </message>
    <message>
        <source>Product name '%1' has been changed to '%2'</source>
        <translation>Le nom du produit '%1' a été changé en '%2'</translation>
    </message>
</context>
<context>
    <name>CmdSaveLogFile</name>
    <message>
        <source>Log file '%1' successfully saved</source>
        <translation>Journal '%1' enregistré</translation>
    </message>
</context>
<context>
    <name>CmdSaveScreenshot</name>
    <message>
        <source>View dumped to the image %1x%2 '%3'</source>
        <translation>Vue enregistrée dans l'image %1x%2 '%3'</translation>
    </message>
</context>
<context>
    <name>CmdSetAnimationState</name>
    <message>
        <source>Save camera path: no file is open</source>
        <translation>Enregistrer le parcours de caméra : aucun fichier n'est ouvert</translation>
    </message>
    <message>
        <source>Save camera path: nothing is recorded</source>
        <translation>Enregistrer le parcours de caméra : rien n'est enregistré</translation>
    </message>
</context>
<context>
    <name>CmdSetObjectColor</name>
    <message>
        <source>%1 color has been set to %2</source>
        <translation>La couleur %1 a été appliquée à %2</translation>
    </message>
    <message>
        <source>%1 material has been set to %2</source>
        <translation>Le matériau %1 a été appliqué à %2</translation>
    </message>
    <message>
        <source>Color: nothing has changed</source>
        <translation>Couleur : rien n'a changé</translation>
    </message>
    <message>
        <source>Color: nothing is selected</source>
        <translation>Couleur : rien n'est sélectionné</translation>
    </message>
</context>
<context>
    <name>CmdShapeProperties</name>
    <message>
        <source>Almost identity</source>
        <translation>Presque l'identité</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>Boîte englobante</translation>
    </message>
    <message>
        <source>Centroid</source>
        <translation>Centre de gravité</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color (curve)</source>
        <translation>Couleur (courbe)</translation>
    </message>
    <message>
        <source>Color (surface)</source>
        <translation>Couleur (surface)</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Composé</translation>
    </message>
    <message>
        <source>Compsolid</source>
        <translation>Solide composé</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Arête</translation>
    </message>
    <message>
        <source>Elemental</source>
        <translation>Par élément</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Finite Box</source>
        <translation>Boîte finie</translation>
    </message>
    <message>
        <source>Hexahedrons</source>
        <translation>Hexaèdres</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Ins. </source>
        <translation>Inst. </translation>
    </message>
    <message>
        <source>Instance metadata</source>
        <translation>Métadonnées de l'instance</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max. deflection</source>
        <translation>Flèche max.</translation>
    </message>
    <message>
        <source>Max. tolerance</source>
        <translation>Tolérance max.</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Min. tolerance</source>
        <translation>Tolérance min.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>S.O.</translation>
    </message>
    <message>
        <source>N/A for multiple selection</source>
        <translation>S.O. pour une sélection multiple</translation>
    </message>
    <message>
        <source>NULL triangulations</source>
        <translation>Triangulations absentes</translation>
    </message>
    <message>
        <source>Nodal</source>
        <translation>Par nœud</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Prisms</source>
        <translation>Prismes</translation>
    </message>
    <message>
        <source>Product metadata</source>
        <translation>Métadonnées du produit</translation>
    </message>
    <message>
        <source>Pyramids</source>
        <translation>Pyramides</translation>
    </message>
    <message>
        <source>Quads</source>
        <translation>Quadrangles</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Shape Types</source>
        <translation>Types de formes</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Coque</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Subcolor</source>
        <translation>Sous-couleur</translation>
    </message>
    <message>
        <source>Submaterial</source>
        <translation>Sous-matériau</translation>
    </message>
    <message>
        <source>Subshapes metadata</source>
        <translation>Métadonnées des sous-formes</translation>
    </message>
    <message>
        <source>Tetrahedrons</source>
        <translation>Tétraèdres</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Sommet</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Contour</translation>
    </message>
</context>
<context>
    <name>CmdShowHide</name>
    <message>
        <source>Clear selection: nothing is selected</source>
        <translation>Effacer la sélection : rien n'est sélectionné</translation>
    </message>
    <message>
        <source>Hide: nothing is selected</source>
        <translation>Masquer : rien n'est sélectionné</translation>
    </message>
    <message>
        <source>Show all: the scene is empty</source>
        <translation>Tout afficher : la scène est vide</translation>
    </message>
    <message>
        <source>Show only: nothing is selected</source>
        <translation>Afficher seulement : rien n'est sélectionné</translation>
    </message>
    <message>
        <source>Show or hide: nothing is selected</source>
        <translation>Afficher ou masquer : rien n'est sélectionné</translation>
    </message>
    <message>
        <source>Show: nothing is selected</source>
        <translation>Afficher : rien n'est sélectionné</translation>
    </message>
</context>
<context>
    <name>CmdViewCameraAction</name>
    <message>
        <source>Fit all: the scene is empty</source>
        <translation>Tout ajuster : la scène est vide</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>ALICEBLUE</source>
        <translation>BLEU ALICE</translation>
    </message>
    <message>
        <source>ANTIQUEWHITE</source>
        <translation>BLANC ANTIQUE</translation>
    </message>
    <message>
        <source>AQUAMARINE</source>
        <translation>AIGUE-MARINE</translation>
    </message>
    <message>
        <source>AZURE</source>
        <translation>AZUR</translation>
    </message>
    <message>
        <source>BEET</source>
        <translation>BETTERAVE</translation>
    </message>
    <message>
        <source>BEIGE</source>
        <translation>BEIGE</translation>
    </message>
    <message>
        <source>BISQUE</source>
        <translation>BISQUE</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NOIR</translation>
    </message>
    <message>
        <source>BLANCHEDALMOND</source>
        <translation>AMANDE BLANCHIE</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>BLEU</translation>
    </message>
    <message>
        <source>BLUEVIOLET</source>
        <translation>BLEU VIOLET</translation>
    </message>
    <message>
        <source>BROWN</source>
        <translation>BRUN</translation>
    </message>
    <message>
        <source>BURLYWOOD</source>
        <translation>BOIS DUR</translation>
    </message>
    <message>
        <source>CADETBLUE</source>
        <translation>BLEU CADET</translation>
    </message>
    <message>
        <source>CHARTREUSE</source>
        <translation>CHARTREUSE</translation>
    </message>
    <message>
        <source>CHOCOLATE</source>
        <translation>CHOCOLAT</translation>
    </message>
    <message>
        <source>CORAL</source>
        <translation>CORAIL</translation>
    </message>
    <message>
        <source>CORNFLOWERBLUE</source>
        <translation>BLEUET</translation>
    </message>
    <message>
        <source>CORNSILK</source>
        <translation>SOIE DE MAÏS</translation>
    </message>
    <message>
        <source>CYAN</source>
        <translation>CYAN</translation>
    </message>
    <message>
        <source>DARKGOLDENROD</source>
        <translation>VERGE D'OR FONCÉ</translation>
    </message>
    <message>
        <source>DARKGREEN</source>
        <translation>VERT FONCÉ</translation>
    </message>
    <message>
        <source>DARKKHAKI</source>
        <translation>KAKI FONCÉ</translation>
    </message>
    <message>
        <source>DARKOLIVEGREEN</source>
        <translation>VERT OLIVE FONCÉ</translation>
    </message>
    <message>
        <source>DARKORANGE</source>
        <translation>ORANGE FONCÉ</translation>
    </message>
    <message>
        <source>DARKORCHID</source>
        <translation>ORCHIDÉE FONCÉ</translation>
    </message>
    <message>
        <source>DARKSALMON</source>
        <translation>SAUMON FONCÉ</translation>
    </message>
    <message>
        <source>DARKSEAGREEN</source>
        <translation>VERT D'EAU FONCÉ</translation>
    </message>
    <message>
        <source>DARKSLATEBLUE</source>
        <translation>BLEU ARDOISE FONCÉ</translation>
    </message>
    <message>
        <source>DARKSLATEGRAY</source>
        <translation>GRIS ARDOISE FONCÉ</translation>
    </message>
    <message>
        <source>DARKTURQUOISE</source>
        <translation>TURQUOISE FONCÉ</translation>
    </message>
    <message>
        <source>DARKVIOLET</source>
        <translation>VIOLET FONCÉ</translation>
    </message>
    <message>
        <source>DEEPPINK</source>
        <translation>ROSE PROFOND</translation>
    </message>
    <message>
        <source>DEEPSKYBLUE</source>
        <translation>BLEU CIEL PROFOND</translation>
    </message>
    <message>
        <source>DODGERBLUE</source>
        <translation>BLEU DODGER</translation>
    </message>
    <message>
        <source>FIREBRICK</source>
        <translation>BRIQUE</translation>
    </message>
    <message>
        <source>FLORALWHITE</source>
        <translation>BLANC FLORAL</translation>
    </message>
    <message>
        <source>FORESTGREEN</source>
        <translation>VERT FORÊT</translation>
    </message>
    <message>
        <source>GAINSBORO</source>
        <translation>GAINSBORO</translation>
    </message>
    <message>
        <source>GHOSTWHITE</source>
        <translation>BLANC SPECTRAL</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>GOLDENROD</source>
        <translation>VERGE D'OR</translation>
    </message>
    <message>
        <source>GRAY</source>
        <translation>GRIS</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERT</translation>
    </message>
    <message>
        <source>GREENYELLOW</source>
        <translation>VERT JAUNE</translation>
    </message>
    <message>
        <source>HONEYDEW</source>
        <translation>MIELLAT</translation>
    </message>
    <message>
        <source>HOTPINK</source>
        <translation>ROSE VIF</translation>
    </message>
    <message>
        <source>INDIANRED</source>
        <translation>ROUGE INDIEN</translation>
    </message>
    <message>
        <source>IVORY</source>
        <translation>IVOIRE</translation>
    </message>
    <message>
        <source>KHAKI</source>
        <translation>KAKI</translation>
    </message>
    <message>
        <source>LAVENDER</source>
        <translation>LAVANDE</translation>
    </message>
    <message>
        <source>LAVENDERBLUSH</source>
        <translation>LAVANDE ROSÉE</translation>
    </message>
    <message>
        <source>LAWNGREEN</source>
        <translation>VERT PELOUSE</translation>
    </message>
    <message>
        <source>LEMONCHIFFON</source>
        <translation>MOUSSELINE CITRON</translation>
    </message>
    <message>
        <source>LIGHTBLUE</source>
        <translation>BLEU CLAIR</translation>
    </message>
    <message>
        <source>LIGHTCORAL</source>
        <translation>CORAIL CLAIR</translation>
    </message>
    <message>
        <source>LIGHTCYAN</source>
        <translation>CYAN CLAIR</translation>
    </message>
    <message>
        <source>LIGHTGOLDENROD</source>
        <translation>VERGE D'OR CLAIR</translation>
    </message>
    <message>
        <source>LIGHTGOLDENRODYELLOW</source>
        <translation>JAUNE VERGE D'OR CLAIR</translation>
    </message>
    <message>
        <source>LIGHTGRAY</source>
        <translation>GRIS CLAIR</translation>
    </message>
    <message>
        <source>LIGHTPINK</source>
        <translation>ROSE CLAIR</translation>
    </message>
    <message>
        <source>LIGHTSALMON</source>
        <translation>SAUMON CLAIR</translation>
    </message>
    <message>
        <source>LIGHTSEAGREEN</source>
        <translation>VERT D'EAU CLAIR</translation>
    </message>
    <message>
        <source>LIGHTSKYBLUE</source>
        <translation>BLEU CIEL CLAIR</translation>
    </message>
    <message>
        <source>LIGHTSLATEBLUE</source>
        <translation>BLEU ARDOISE CLAIR</translation>
    </message>
    <message>
        <source>LIGHTSLATEGRAY</source>
        <translation>GRIS ARDOISE CLAIR</translation>
    </message>
    <message>
        <source>LIGHTSTEELBLUE</source>
        <translation>BLEU ACIER CLAIR</translation>
    </message>
    <message>
        <source>LIGHTYELLOW</source>
        <translation>JAUNE CLAIR</translation>
    </message>
    <message>
        <source>LIMEGREEN</source>
        <translation>VERT CITRON</translation>
    </message>
    <message>
        <source>LINEN</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>MAGENTA</source>
        <translation>MAGENTA</translation>
    </message>
    <message>
        <source>MAROON</source>
        <translation>MARRON</translation>
    </message>
    <message>
        <source>MEDIUMAQUAMARINE</source>
        <translation>AIGUE-MARINE MOYEN</translation>
    </message>
    <message>
        <source>MEDIUMORCHID</source>
        <translation>ORCHIDÉE MOYEN</translation>
    </message>
    <message>
        <source>MEDIUMPURPLE</source>
        <translation>POURPRE MOYEN</translation>
    </message>
    <message>
        <source>MEDIUMSEAGREEN</source>
        <translation>VERT D'EAU MOYEN</translation>
    </message>
    <message>
        <source>MEDIUMSLATEBLUE</source>
        <translation>BLEU ARDOISE MOYEN</translation>
    </message>
    <message>
        <source>MEDIUMSPRINGGREEN</source>
        <translation>VERT PRINTEMPS MOYEN</translation>
    </message>
    <message>
        <source>MEDIUMTURQUOISE</source>
        <translation>TURQUOISE MOYEN</translation>
    </message>
    <message>
        <source>MEDIUMVIOLETRED</source>
        <translation>ROUGE VIOLET MOYEN</translation>
    </message>
    <message>
        <source>MIDNIGHTBLUE</source>
        <translation>BLEU NUIT</translation>
    </message>
    <message>
        <source>MINTCREAM</source>
        <translation>CRÈME DE MENTHE</translation>
    </message>
    <message>
        <source>MISTYROSE</source>
        <translation>ROSE BRUMEUX</translation>
    </message>
    <message>
        <source>MOCCASIN</source>
        <translation>MOCASSIN</translation>
    </message>
    <message>
        <source>NAVAJOWHITE</source>
        <translation>BLANC NAVAJO</translation>
    </message>
    <message>
        <source>NAVYBLUE</source>
        <translation>BLEU MARINE</translation>
    </message>
    <message>
        <source>OLDLACE</source>
        <translation>DENTELLE ANCIENNE</translation>
    </message>
    <message>
        <source>OLIVEDRAB</source>
        <translation>VERT OLIVE TERNE</translation>
    </message>
    <message>
        <source>ORANGE</source>
        <translation>ORANGE</translation>
    </message>
    <message>
        <source>ORANGERED</source>
        <translation>ROUGE ORANGÉ</translation>
    </message>
    <message>
        <source>ORCHID</source>
        <translation>ORCHIDÉE</translation>
    </message>
    <message>
        <source>PALEGOLDENROD</source>
        <translation>VERGE D'OR PÂLE</translation>
    </message>
    <message>
        <source>PALEGREEN</source>
        <translation>VERT PÂLE</translation>
    </message>
    <message>
        <source>PALETURQUOISE</source>
        <translation>TURQUOISE PÂLE</translation>
    </message>
    <message>
        <source>PALEVIOLETRED</source>
        <translation>ROUGE VIOLET PÂLE</translation>
    </message>
    <message>
        <source>PAPAYAWHIP</source>
        <translation>CRÈME DE PAPAYE</translation>
    </message>
    <message>
        <source>PEACHPUFF</source>
        <translation>PÊCHE</translation>
    </message>
    <message>
        <source>PERU</source>
        <translation>PÉROU</translation>
    </message>
    <message>
        <source>PINK</source>
        <translation>ROSE</translation>
    </message>
    <message>
        <source>PLUM</source>
        <translation>PRUNE</translation>
    </message>
    <message>
        <source>POWDERBLUE</source>
        <translation>BLEU POUDRE</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>POURPRE</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROUGE</translation>
    </message>
    <message>
        <source>ROSYBROWN</source>
        <translation>BRUN ROSÉ</translation>
    </message>
    <message>
        <source>ROYALBLUE</source>
        <translation>BLEU ROYAL</translation>
    </message>
    <message>
        <source>SADDLEBROWN</source>
        <translation>BRUN CUIR</translation>
    </message>
    <message>
        <source>SALMON</source>
        <translation>SAUMON</translation>
    </message>
    <message>
        <source>SANDYBROWN</source>
        <translation>BRUN SABLE</translation>
    </message>
    <message>
        <source>SEAGREEN</source>
        <translation>VERT D'EAU</translation>
    </message>
    <message>
        <source>SEASHELL</source>
        <translation>COQUILLAGE</translation>
    </message>
    <message>
        <source>SIENNA</source>
        <translation>TERRE DE SIENNE</translation>
    </message>
    <message>
        <source>SKYBLUE</source>
        <translation>BLEU CIEL</translation>
    </message>
    <message>
        <source>SLATEBLUE</source>
        <translation>BLEU ARDOISE</translation>
    </message>
    <message>
        <source>SLATEGRAY</source>
        <translation>GRIS ARDOISE</translation>
    </message>
    <message>
        <source>SNOW</source>
        <translation>NEIGE</translation>
    </message>
    <message>
        <source>SPRINGGREEN</source>
        <translation>VERT PRINTEMPS</translation>
    </message>
    <message>
        <source>STEELBLUE</source>
        <translation>BLEU ACIER</translation>
    </message>
    <message>
        <source>TAN</source>
        <translation>TANNÉ</translation>
    </message>
    <message>
        <source>TEAL</source>
        <translation>SARCELLE</translation>
    </message>
    <message>
        <source>THISTLE</source>
        <translation>CHARDON</translation>
    </message>
    <message>
        <source>TOMATO</source>
        <translation>TOMATE</translation>
    </message>
    <message>
        <source>TURQUOISE</source>
        <translation>TURQUOISE</translation>
    </message>
    <message>
        <source>VIOLET</source>
        <translation>VIOLET</translation>
    </message>
    <message>
        <source>VIOLETRED</source>
        <translation>ROUGE VIOLET</translation>
    </message>
    <message>
        <source>WHEAT</source>
        <translation>BLÉ</translation>
    </message>
    <message>
        <source>WHITE</source>
        <translation>BLANC</translation>
    </message>
    <message>
        <source>WHITESMOKE</source>
        <translation>FUMÉE BLANCHE</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>JAUNE</translation>
    </message>
    <message>
        <source>YELLOWGREEN</source>
        <translation>JAUNE VERT</translation>
    </message>
    <message>
        <source>ZARNOBLUE</source>
        <translation>BLEU ZARNO</translation>
    </message>
    <message>
        <source>ZARNOGRAY</source>
        <translation>GRIS ZARNO</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout montrer</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Montrer seulement</translation>
    </message>
</context>
<context>
    <name>DisplayModel</name>
    <message>
        <source>Display Mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Elemental</source>
        <translation>Par élément</translation>
    </message>
    <message>
        <source>Flat Shaded</source>
        <translation>Ombrage plat</translation>
    </message>
    <message>
        <source>Hollow Mesh</source>
        <translation>Maillage creux</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Mesh Edges</source>
        <translation>Arêtes du maillage</translation>
    </message>
    <message>
        <source>Mesh Shrinked</source>
        <translation>Maillage rétréci</translation>
    </message>
    <message>
        <source>Nodal</source>
        <translation>Aux nœuds</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Shaded with Edges</source>
        <translation>Ombré avec arêtes</translation>
    </message>
    <message>
        <source>Smoothly Shaded</source>
        <translation>Ombrage lissé</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Texture [N/A]</source>
        <translation>Texture [indisponible]</translation>
    </message>
    <message>
        <source>Texture map</source>
        <translation>Carte de texture</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Filaire</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Camera path (*.anim)</source>
        <translation>Trajectoire de la caméra (*.anim)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg *.jps)</source>
        <translation>Image JPEG (*.jpg *.jpeg *.jps)</translation>
    </message>
    <message>
        <source>Message log (*.log)</source>
        <translation>Journal des messages (*.log)</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>PNG image (*.png *.pns)</source>
        <translation>Image PNG (*.png *.pns)</translation>
    </message>
    <message>
        <source>Save camera path</source>
        <translation>Enregistrer la trajectoire de la caméra</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Save screenshot</source>
        <translation>Enregistrer une capture d'écran</translation>
    </message>
</context>
<context>
    <name>FileFormatModel</name>
    <message>
        <source>3DS</source>
        <translation>3DS</translation>
    </message>
    <message>
        <source>3MF</source>
        <translation>3MF</translation>
    </message>
    <message>
        <source>AC3D</source>
        <translation>AC3D</translation>
    </message>
    <message>
        <source>ACIS</source>
        <translation>ACIS</translation>
    </message>
    <message>
        <source>ASE</source>
        <translation>ASE</translation>
    </message>
    <message>
        <source>Additive Manufacturing File Format</source>
        <translation>Format de fichier de fabrication additive</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Journal de l'application</translation>
    </message>
    <message>
        <source>BinACIS</source>
        <translation>BinACIS</translation>
    </message>
    <message>
        <source>Blender file</source>
        <translation>Fichier Blender</translation>
    </message>
    <message>
        <source>COLLADA</source>
        <translation>COLLADA</translation>
    </message>
    <message>
        <source>Drawing Exchange Format</source>
        <translation>Format d'échange de dessins</translation>
    </message>
    <message>
        <source>FBX</source>
        <translation>FBX</translation>
    </message>
    <message>
        <source>GL Transmission Format</source>
        <translation>GL Transmission Format</translation>
    </message>
    <message>
        <source>GL Transmission Format (Binary)</source>
        <translation>GL Transmission Format (binaire)</translation>
    </message>
    <message>
        <source>Gmsh mesh File</source>
        <translation>Fichier de maillage Gmsh</translation>
    </message>
    <message>
        <source>IFC</source>
        <translation>IFC</translation>
    </message>
    <message>
        <source>Initial Graphics Exchange Specification</source>
        <translation>Initial Graphics Exchange Specification</translation>
    </message>
    <message>
        <source>JT</source>
        <translation>JT</translation>
    </message>
    <message>
        <source>Object File Format</source>
        <translation>Object File Format</translation>
    </message>
    <message>
        <source>PTS Point Cloud data</source>
        <translation>Nuage de points PTS</translation>
    </message>
    <message>
        <source>Parasolid XT File</source>
        <translation>Fichier Parasolid XT</translation>
    </message>
    <message>
        <source>Polygon File Format</source>
        <translation>Polygon File Format</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>Quorvane Boundary Representation</source>
        <translation>Représentation par les frontières Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Data eXchange Binary Format</source>
        <translation>Format binaire d'échange de données Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Data eXchange XML Format</source>
        <translation>Format XML d'échange de données Quorvane</translation>
    </message>
    <message>
        <source>Rhino</source>
        <translation>Rhino</translation>
    </message>
    <message>
        <source>STandard for Exchange of Product model data</source>
        <translation>STandard for Exchange of Product model data</translation>
    </message>
    <message>
        <source>STereo Lithography Format</source>
        <translation>Format de stéréolithographie</translation>
    </message>
    <message>
        <source>VRML (Virtual Reality Modeling Language)</source>
        <translation>VRML (Virtual Reality Modeling Language)</translation>
    </message>
    <message>
        <source>Wavefront Object</source>
        <translation>Objet Wavefront</translation>
    </message>
    <message>
        <source>X3D</source>
        <translation>X3D</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Add to the favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>All supported formats</source>
        <translation>Tous les formats pris en charge</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Formats listed</source>
        <translation>Formats listés</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Remove from the favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Dossier parent</translation>
    </message>
</context>
<context>
    <name>LangController</name>
    <message>
        <source>Can't load translation file %1</source>
        <translation>Impossible de charger le fichier de traduction %1</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;Display mode</source>
        <translation>Mode d'affichag&amp;e</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Fit all</source>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>&amp;What's new</source>
        <translation>&amp;Nouveautés</translation>
    </message>
    <message>
        <source>A&amp;bout Zelvora</source>
        <translation>À &amp;propos de Zelvora</translation>
    </message>
    <message>
        <source>A&amp;dd to the model...</source>
        <translation>A&amp;jouter au modèle...</translation>
    </message>
    <message>
        <source>Clipping bar</source>
        <translation>Barre de coupe</translation>
    </message>
    <message>
        <source>File &amp;panel</source>
        <translation>&amp;Panneau des fichiers</translation>
    </message>
    <message>
        <source>First-person flight</source>
        <translation>Vol à la première personne</translation>
    </message>
    <message>
        <source>First-person walk</source>
        <translation>Marche à la première personne</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Model &amp;tree</source>
        <translation>Arbre du &amp;modèle</translation>
    </message>
    <message>
        <source>Open &amp;folder...</source>
        <translation>Ouvrir un do&amp;ssier...</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>Orthographic / perspective</source>
        <translation>Orthographique / perspective</translation>
    </message>
    <message>
        <source>PMI bar</source>
        <translation>Barre PMI</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Enregistrer le journal...</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Enregistrer une capture d'écran...</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout montrer</translation>
    </message>
    <message>
        <source>Show only the selection</source>
        <translation>Montrer seulement la sélection</translation>
    </message>
    <message>
        <source>Show or hide the selection</source>
        <translation>Montrer ou cacher la sélection</translation>
    </message>
    <message>
        <source>View settings bar</source>
        <translation>Barre des réglages de la vue</translation>
    </message>
    <message>
        <source>Viewer statistics</source>
        <translation>Statistiques de la vue</translation>
    </message>
    <message>
        <source>Wireframe / shaded</source>
        <translation>Filaire / ombré</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Axo</source>
        <translation>Axo</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Sélection par zone</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>ModelTree</name>
    <message>
        <source>No model</source>
        <translation>Aucun modèle</translation>
    </message>
</context>
<context>
    <name>OptionListModelGeneral</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>Accelerate rotation (Orbit view), %</source>
        <translation>Accélération de la rotation (vue en orbite), %</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Alternate rotation mode on right mouse click</source>
        <translation>Rotation alternative au clic droit</translation>
    </message>
    <message>
        <source>Animated transaction duration, ms</source>
        <translation>Durée des animations, ms</translation>
    </message>
    <message>
        <source>As background</source>
        <translation>Comme l'arrière-plan</translation>
    </message>
    <message>
        <source>As display mode</source>
        <translation>Selon le mode d'affichage</translation>
    </message>
    <message>
        <source>Assembly name format</source>
        <translation>Format des noms de l'assemblage</translation>
    </message>
    <message>
        <source>Auto-sync with assembly tree</source>
        <translation>Synchronisation avec l'arbre d'assemblage</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Brief</source>
        <translation>Bref</translation>
    </message>
    <message>
        <source>CPU (rendering thread)</source>
        <translation>Processeur (fil de rendu)</translation>
    </message>
    <message>
        <source>Camera at</source>
        <translation>Caméra vers</translation>
    </message>
    <message>
        <source>Collapse assembly bar</source>
        <translation>Replier la barre d'assemblage</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Debugging Visualization</source>
        <translation>Visualisation de débogage</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Dynamic selection highlight</source>
        <translation>Surbrillance dynamique</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Enable for 2+</source>
        <translation>Activer à partir de 2</translation>
    </message>
    <message>
        <source>Enable z-rotation</source>
        <translation>Rotation autour de z</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Environment lighting</source>
        <translation>Éclairage d'environnement</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Frame time</source>
        <translation>Durée d'image</translation>
    </message>
    <message>
        <source>Frame time chart</source>
        <translation>Graphique des durées d'image</translation>
    </message>
    <message>
        <source>Frame time chart target FPS</source>
        <translation>Cible du graphique des durées d'image, images/s</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Fréquence d'images</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>GPU memory usage</source>
        <translation>Mémoire du processeur graphique</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Highlighting of detected parts</source>
        <translation>Surbrillance des pièces détectées</translation>
    </message>
    <message>
        <source>Highlighting of selected parts</source>
        <translation>Surbrillance des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Invert tilt (pitch)</source>
        <translation>Inverser l'inclinaison (tangage)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Max frame time</source>
        <translation>Durée d'image maximale</translation>
    </message>
    <message>
        <source>Mount root in open-save dialogs</source>
        <translation>Racine dans les dialogues d'ouverture et d'enregistrement</translation>
    </message>
    <message>
        <source>Mouse input sensitivity (First Person), %</source>
        <translation>Sensibilité de la souris (première personne), %</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Performance counters</source>
        <translation>Compteurs de performance</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Point choisi</translation>
    </message>
    <message>
        <source>Picked center</source>
        <translation>Centre choisi</translation>
    </message>
    <message>
        <source>Picking presentations within 3D viewer</source>
        <translation>Sélection des objets dans la vue 3D</translation>
    </message>
    <message>
        <source>Pop-up highlighting of detected parts</source>
        <translation>Bulle sur les pièces détectées</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Rendered layers</source>
        <translation>Calques rendus</translation>
    </message>
    <message>
        <source>Rendered points</source>
        <translation>Points rendus</translation>
    </message>
    <message>
        <source>Rendered primitive arrays</source>
        <translation>Tableaux de primitives rendus</translation>
    </message>
    <message>
        <source>Rendered primitive groups</source>
        <translation>Groupes de primitives rendus</translation>
    </message>
    <message>
        <source>Rendered structures</source>
        <translation>Structures rendues</translation>
    </message>
    <message>
        <source>Rendered triangles</source>
        <translation>Triangles rendus</translation>
    </message>
    <message>
        <source>Rotate around point</source>
        <translation>Rotation autour du point</translation>
    </message>
    <message>
        <source>Scene center</source>
        <translation>Centre de la scène</translation>
    </message>
    <message>
        <source>Show assembly tree</source>
        <translation>Afficher l'arbre d'assemblage</translation>
    </message>
    <message>
        <source>Show display mode tree</source>
        <translation>Afficher l'arbre des modes d'affichage</translation>
    </message>
    <message>
        <source>Show file name</source>
        <translation>Afficher le nom du fichier</translation>
    </message>
    <message>
        <source>Show ground quad</source>
        <translation>Afficher le sol</translation>
    </message>
    <message>
        <source>Show message panel</source>
        <translation>Afficher le panneau des messages</translation>
    </message>
    <message>
        <source>Show name of an object under mouse cursor</source>
        <translation>Afficher le nom de l'objet sous le curseur</translation>
    </message>
    <message>
        <source>Show performance counters</source>
        <translation>Afficher les compteurs de performance</translation>
    </message>
    <message>
        <source>Show rotation center point</source>
        <translation>Afficher le centre de rotation</translation>
    </message>
    <message>
        <source>Show trihedron</source>
        <translation>Afficher le trièdre</translation>
    </message>
    <message>
        <source>SkyBox</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>SkyBox image</source>
        <translation>Image du ciel</translation>
    </message>
    <message>
        <source>Transparent toolbars</source>
        <translation>Barres d'outils transparentes</translation>
    </message>
    <message>
        <source>Trihedron</source>
        <translation>Trièdre</translation>
    </message>
    <message>
        <source>Turntable rotation mode (lock Z-up)</source>
        <translation>Rotation en plateau tournant (Z vers le haut)</translation>
    </message>
    <message>
        <source>Verbose output (log extra messages)</source>
        <translation>Journal détaillé (messages supplémentaires)</translation>
    </message>
    <message>
        <source>View Cube</source>
        <translation>Cube de vue</translation>
    </message>
    <message>
        <source>Viewer background</source>
        <translation>Arrière-plan de la vue</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>[Advanced] Compute selection BVH trees in background thread</source>
        <translation>[Avancé] Calculer les arbres BVH de sélection en arrière-plan</translation>
    </message>
    <message>
        <source>[Advanced] Continuous rendering without immediate buffer caching</source>
        <translation>[Avancé] Rendu continu sans tampon immédiat</translation>
    </message>
    <message>
        <source>[Advanced] Create debug OpenGL context</source>
        <translation>[Avancé] Créer un contexte OpenGL de débogage</translation>
    </message>
    <message>
        <source>[Advanced] Dump GLSL program source code</source>
        <translation>[Avancé] Enregistrer le code source des programmes GLSL</translation>
    </message>
    <message>
        <source>[Advanced] Enable debug visualizers for Dynamics</source>
        <translation>[Avancé] Visualiseurs de débogage de la dynamique</translation>
    </message>
    <message>
        <source>[Advanced] GLSL warnings log</source>
        <translation>[Avancé] Journal des avertissements GLSL</translation>
    </message>
    <message>
        <source>[Advanced] Show diagnostic info within dynamic highlighting</source>
        <translation>[Avancé] Informations de diagnostic dans la surbrillance dynamique</translation>
    </message>
    <message>
        <source>[Advanced] Show walk stick</source>
        <translation>[Avancé] Afficher le bâton de marche</translation>
    </message>
    <message>
        <source>[Advanced] Use deprecated OpenGL Fixed-Function-Pipeline</source>
        <translation>[Avancé] Utiliser le pipeline fixe OpenGL obsolète</translation>
    </message>
</context>
<context>
    <name>OptionListModelImportExport</name>
    <message>
        <source>+Yup</source>
        <translation>+Yup</translation>
    </message>
    <message>
        <source>+Zup (Velk)</source>
        <translation>+Zup (Velk)</translation>
    </message>
    <message>
        <source>20°</source>
        <translation>20°</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>60°</source>
        <translation>60°</translation>
    </message>
    <message>
        <source>8.1</source>
        <translation>8.1</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>AP203</source>
        <translation>AP203</translation>
    </message>
    <message>
        <source>AP214CD</source>
        <translation>AP214CD</translation>
    </message>
    <message>
        <source>AP214DIS</source>
        <translation>AP214DIS</translation>
    </message>
    <message>
        <source>AP214IS</source>
        <translation>AP214IS</translation>
    </message>
    <message>
        <source>AP242DIS</source>
        <translation>AP242DIS</translation>
    </message>
    <message>
        <source>Advanced BRep</source>
        <translation>BRep avancée</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Allow C0</source>
        <translation>Autoriser C0</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Anonymous blocks mode</source>
        <translation>Blocs anonymes</translation>
    </message>
    <message>
        <source>Any angle</source>
        <translation>Tout angle</translation>
    </message>
    <message>
        <source>Assembly</source>
        <translation>Assemblage</translation>
    </message>
    <message>
        <source>BRep</source>
        <translation>BRep</translation>
    </message>
    <message>
        <source>BRep from Primitive Sets</source>
        <translation>BRep à partir des ensembles de primitives</translation>
    </message>
    <message>
        <source>BRep mode</source>
        <translation>Mode BRep</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>BinXCAF Export</source>
        <translation>Export BinXCAF</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Constant Level of Detail</source>
        <translation>Niveau de détail constant</translation>
    </message>
    <message>
        <source>Coordinate system mapping</source>
        <translation>Correspondance des repères</translation>
    </message>
    <message>
        <source>Curve continuity</source>
        <translation>Continuité des courbes</translation>
    </message>
    <message>
        <source>DXF Export</source>
        <translation>Export DXF</translation>
    </message>
    <message>
        <source>DXF Import</source>
        <translation>Import DXF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Discard normals</source>
        <translation>Ignorer les normales</translation>
    </message>
    <message>
        <source>Display units</source>
        <translation>Unités d'affichage</translation>
    </message>
    <message>
        <source>Distant</source>
        <translation>Distant</translation>
    </message>
    <message>
        <source>EBWSR</source>
        <translation>EBWSR</translation>
    </message>
    <message>
        <source>EUC [Korean]</source>
        <translation>EUC [coréen]</translation>
    </message>
    <message>
        <source>Edge representation</source>
        <translation>Représentation des arêtes</translation>
    </message>
    <message>
        <source>Export UV for elements without texture maps</source>
        <translation>Exporter les UV des éléments sans texture</translation>
    </message>
    <message>
        <source>FBSR</source>
        <translation>FBSR</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>File encoding</source>
        <translation>Codage du fichier</translation>
    </message>
    <message>
        <source>Force 2D curves</source>
        <translation>Imposer les courbes 2D</translation>
    </message>
    <message>
        <source>Force 3D curves</source>
        <translation>Imposer les courbes 3D</translation>
    </message>
    <message>
        <source>Force C2 for splines</source>
        <translation>Imposer C2 aux splines</translation>
    </message>
    <message>
        <source>GB2312 [Chinese]</source>
        <translation>GB2312 [chinois]</translation>
    </message>
    <message>
        <source>GBWSR</source>
        <translation>GBWSR</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Geometrically Bounded Surface</source>
        <translation>Surface géométriquement bornée</translation>
    </message>
    <message>
        <source>Gmsh Export</source>
        <translation>Export Gmsh</translation>
    </message>
    <message>
        <source>Gmsh Import</source>
        <translation>Import Gmsh</translation>
    </message>
    <message>
        <source>Hatch entities mode</source>
        <translation>Entités de hachures</translation>
    </message>
    <message>
        <source>IGES Export</source>
        <translation>Export IGES</translation>
    </message>
    <message>
        <source>IGES Import</source>
        <translation>Import IGES</translation>
    </message>
    <message>
        <source>JT Export</source>
        <translation>Export JT</translation>
    </message>
    <message>
        <source>JT Import</source>
        <translation>Import JT</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Manifold Surface</source>
        <translation>Surface variété</translation>
    </message>
    <message>
        <source>Mat4</source>
        <translation>Mat4</translation>
    </message>
    <message>
        <source>Nb. LODs to generate</source>
        <translation>Nombre de niveaux de détail à créer</translation>
    </message>
    <message>
        <source>No merging</source>
        <translation>Pas de fusion</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>OBJ Export</source>
        <translation>Export OBJ</translation>
    </message>
    <message>
        <source>OBJ Import</source>
        <translation>Import OBJ</translation>
    </message>
    <message>
        <source>OFF Export</source>
        <translation>Export OFF</translation>
    </message>
    <message>
        <source>OFF Import</source>
        <translation>Import OFF</translation>
    </message>
    <message>
        <source>Only visible</source>
        <translation>Visibles seulement</translation>
    </message>
    <message>
        <source>PLY Export</source>
        <translation>Export PLY</translation>
    </message>
    <message>
        <source>PLY Import</source>
        <translation>Import PLY</translation>
    </message>
    <message>
        <source>Ply export mode</source>
        <translation>Mode d'export PLY</translation>
    </message>
    <message>
        <source>Prefer 2D curves</source>
        <translation>Préférer les courbes 2D</translation>
    </message>
    <message>
        <source>Prefer 3D curves</source>
        <translation>Préférer les courbes 3D</translation>
    </message>
    <message>
        <source>Prefer C1</source>
        <translation>Préférer C1</translation>
    </message>
    <message>
        <source>Preferred representation</source>
        <translation>Représentation préférée</translation>
    </message>
    <message>
        <source>Product Definition</source>
        <translation>Définition de produit</translation>
    </message>
    <message>
        <source>Product context</source>
        <translation>Contexte de produit</translation>
    </message>
    <message>
        <source>R12</source>
        <translation>R12</translation>
    </message>
    <message>
        <source>R13</source>
        <translation>R13</translation>
    </message>
    <message>
        <source>R14</source>
        <translation>R14</translation>
    </message>
    <message>
        <source>R2000</source>
        <translation>R2000</translation>
    </message>
    <message>
        <source>Read Shape Aspect entities</source>
        <translation>Lire les entités Shape Aspect</translation>
    </message>
    <message>
        <source>Read Shape Representation Relationships (AP203 hybrid models)</source>
        <translation>Lire les Shape Representation Relationships (modèles hybrides AP203)</translation>
    </message>
    <message>
        <source>Read assembly as</source>
        <translation>Lire l'assemblage comme</translation>
    </message>
    <message>
        <source>Read geometry from</source>
        <translation>Lire la géométrie depuis</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Grossier</translation>
    </message>
    <message>
        <source>STEP Export</source>
        <translation>Export STEP</translation>
    </message>
    <message>
        <source>STEP Import</source>
        <translation>Import STEP</translation>
    </message>
    <message>
        <source>STL Export</source>
        <translation>Export STL</translation>
    </message>
    <message>
        <source>STL Import</source>
        <translation>Import STL</translation>
    </message>
    <message>
        <source>Schema for output file</source>
        <translation>Schéma du fichier écrit</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Shape Definition Representation</source>
        <translation>Shape Definition Representation</translation>
    </message>
    <message>
        <source>Shift-JIS [Japanese]</source>
        <translation>Shift-JIS [japonais]</translation>
    </message>
    <message>
        <source>Smooth angle to merge vertices</source>
        <translation>Angle de lissage pour fusionner les sommets</translation>
    </message>
    <message>
        <source>Split sub-meshes</source>
        <translation>Séparer les sous-maillages</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>System Locale</source>
        <translation>Paramètres régionaux du système</translation>
    </message>
    <message>
        <source>System units</source>
        <translation>Unités du système</translation>
    </message>
    <message>
        <source>TRS</source>
        <translation>TRS</translation>
    </message>
    <message>
        <source>Target DXF version</source>
        <translation>Version DXF cible</translation>
    </message>
    <message>
        <source>Target JT version</source>
        <translation>Version JT cible</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text entities mode</source>
        <translation>Entités de texte</translation>
    </message>
    <message>
        <source>Transformation format</source>
        <translation>Format des transformations</translation>
    </message>
    <message>
        <source>Try deduplicating JT primitives</source>
        <translation>Dédoublonner les primitives JT</translation>
    </message>
    <message>
        <source>UTF-8 [UNICODE]</source>
        <translation>UTF-8 [UNICODE]</translation>
    </message>
    <message>
        <source>Undef</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Write XML in Velk 6.7.0 format</source>
        <translation>Écrire le XML au format Velk 6.7.0</translation>
    </message>
    <message>
        <source>Write pcurves</source>
        <translation>Écrire les courbes paramétriques</translation>
    </message>
    <message>
        <source>Write solids as embedded ACIS bodies</source>
        <translation>Écrire les solides comme corps ACIS intégrés</translation>
    </message>
    <message>
        <source>Write triangulation into XBF document</source>
        <translation>Écrire la triangulation dans le document XBF</translation>
    </message>
    <message>
        <source>XmlXCAF Export</source>
        <translation>Export XmlXCAF</translation>
    </message>
    <message>
        <source>glTF Export</source>
        <translation>Export glTF</translation>
    </message>
</context>
<context>
    <name>OptionListModelVisualization</name>
    <message>
        <source>0.001</source>
        <translation>0,001</translation>
    </message>
    <message>
        <source>0.01</source>
        <translation>0,01</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1,0</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10,0</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>100.0</source>
        <translation>100,0</translation>
    </message>
    <message>
        <source>128x128</source>
        <translation>128×128</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>16x16</source>
        <translation>16×16</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25 %</translation>
    </message>
    <message>
        <source>32x32</source>
        <translation>32×32</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4×4</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>64x64</source>
        <translation>64×64</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>8x8</source>
        <translation>8×8</translation>
    </message>
    <message>
        <source>AABB</source>
        <translation>AABB</translation>
    </message>
    <message>
        <source>Adaptive RayTracing anti-aliasing</source>
        <translation>Anticrénelage adaptatif du lancer de rayons</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Ambient light intensity, %</source>
        <translation>Intensité de la lumière ambiante, %</translation>
    </message>
    <message>
        <source>Anaglyph Green-Magenta</source>
        <translation>Anaglyphe vert-magenta</translation>
    </message>
    <message>
        <source>Anaglyph Red-Cyan</source>
        <translation>Anaglyphe rouge-cyan</translation>
    </message>
    <message>
        <source>Anaglyph Yellow-Blue</source>
        <translation>Anaglyphe jaune-bleu</translation>
    </message>
    <message>
        <source>Anisotropic filtering level of the texture</source>
        <translation>Niveau de filtrage anisotrope des textures</translation>
    </message>
    <message>
        <source>Anti-aliasing method</source>
        <translation>Méthode d'anticrénelage</translation>
    </message>
    <message>
        <source>Arrow length</source>
        <translation>Longueur des flèches</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>BRep triangulation</source>
        <translation>Triangulation BRep</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Laiton</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>C0</source>
        <translation>C0</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Charbon</translation>
    </message>
    <message>
        <source>ChessBoard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Clipping planes</source>
        <translation>Plans de coupe</translation>
    </message>
    <message>
        <source>Column-interlaced</source>
        <translation>Entrelacé par colonnes</translation>
    </message>
    <message>
        <source>Convex Hull</source>
        <translation>Enveloppe convexe</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PAR DÉFAUT</translation>
    </message>
    <message>
        <source>Default material</source>
        <translation>Matériau par défaut</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Directional light intensity, %</source>
        <translation>Intensité de la lumière directionnelle, %</translation>
    </message>
    <message>
        <source>Directional light smooth angle, degrees</source>
        <translation>Angle de douceur de la lumière directionnelle, degrés</translation>
    </message>
    <message>
        <source>Directional light θ, degrees</source>
        <translation>Lumière directionnelle θ, degrés</translation>
    </message>
    <message>
        <source>Directional light φ, degrees</source>
        <translation>Lumière directionnelle φ, degrés</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Distinguish backside of faces</source>
        <translation>Distinguer l'envers des faces</translation>
    </message>
    <message>
        <source>Draw border</source>
        <translation>Dessiner le contour</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Enable capping</source>
        <translation>Remplir les coupes</translation>
    </message>
    <message>
        <source>Enable hatch texture on capping</source>
        <translation>Hachures sur les coupes</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Enhanced precision on large models</source>
        <translation>Précision accrue sur les grands modèles</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Field of view (degrees)</source>
        <translation>Champ de vision (degrés)</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Free nodes marker</source>
        <translation>Marqueur des nœuds libres</translation>
    </message>
    <message>
        <source>Free nodes size</source>
        <translation>Taille des nœuds libres</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Figé</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Glass (Dark Green)</source>
        <translation>Verre (vert foncé)</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Head light</source>
        <translation>Lumière de la caméra</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Ionized</source>
        <translation>Ionisé</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Épaisseur des lignes</translation>
    </message>
    <message>
        <source>MSAA 2x</source>
        <translation>MSAA 2x</translation>
    </message>
    <message>
        <source>MSAA 4x</source>
        <translation>MSAA 4x</translation>
    </message>
    <message>
        <source>MSAA 8x</source>
        <translation>MSAA 8x</translation>
    </message>
    <message>
        <source>Make clipping plane visible</source>
        <translation>Rendre le plan de coupe visible</translation>
    </message>
    <message>
        <source>Map isolines onto triangulation</source>
        <translation>Projeter les isolignes sur la triangulation</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Mesh edges width</source>
        <translation>Épaisseur des arêtes du maillage</translation>
    </message>
    <message>
        <source>Mesh shrinking width</source>
        <translation>Retrait du maillage</translation>
    </message>
    <message>
        <source>Metalized</source>
        <translation>Métallisé</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Minimal edge size</source>
        <translation>Taille minimale des arêtes</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>Navigation mode</source>
        <translation>Mode de navigation</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>OBB</source>
        <translation>OBB</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation>Obsidienne</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>Order-independent transparency</source>
        <translation>Transparence indépendante de l'ordre</translation>
    </message>
    <message>
        <source>Over/Under</source>
        <translation>Dessus/dessous</translation>
    </message>
    <message>
        <source>PBR Directional light intensity</source>
        <translation>Intensité de la lumière directionnelle PBR</translation>
    </message>
    <message>
        <source>PBR shading</source>
        <translation>Rendu PBR</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Path-Tracing</source>
        <translation>Tracé de chemins</translation>
    </message>
    <message>
        <source>Path-tracing Adaptive Screen Sampling tile size</source>
        <translation>Tracé de chemins : taille des tuiles de l'échantillonnage adaptatif</translation>
    </message>
    <message>
        <source>Path-tracing Adaptive Screen Sampling tiles</source>
        <translation>Tracé de chemins : tuiles de l'échantillonnage adaptatif</translation>
    </message>
    <message>
        <source>Path-tracing adaptive screen sampling</source>
        <translation>Tracé de chemins : échantillonnage adaptatif de l'écran</translation>
    </message>
    <message>
        <source>Path-tracing atomic adaptive screen sampling</source>
        <translation>Tracé de chemins : échantillonnage adaptatif atomique</translation>
    </message>
    <message>
        <source>Path-tracing iterations (Max)</source>
        <translation>Tracé de chemins : itérations (max.)</translation>
    </message>
    <message>
        <source>Path-tracing iterations (Min)</source>
        <translation>Tracé de chemins : itérations (min.)</translation>
    </message>
    <message>
        <source>Path-tracing limit iterations</source>
        <translation>Tracé de chemins : limiter les itérations</translation>
    </message>
    <message>
        <source>Path-tracing two-sided BSDF</source>
        <translation>Tracé de chemins : BSDF double face</translation>
    </message>
    <message>
        <source>Perspective mode</source>
        <translation>Mode perspective</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Étain</translation>
    </message>
    <message>
        <source>Plaster</source>
        <translation>Plâtre</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Ray-Tracing</source>
        <translation>Lancer de rayons</translation>
    </message>
    <message>
        <source>Ray-tracing rendering</source>
        <translation>Rendu par lancer de rayons</translation>
    </message>
    <message>
        <source>Raytracing depth</source>
        <translation>Profondeur du lancer de rayons</translation>
    </message>
    <message>
        <source>Raytracing render</source>
        <translation>Rendu par lancer de rayons</translation>
    </message>
    <message>
        <source>Rendering resolution</source>
        <translation>Résolution de rendu</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Grossier</translation>
    </message>
    <message>
        <source>Row-interlaced</source>
        <translation>Entrelacé par lignes</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Scalable text</source>
        <translation>Texte à l'échelle du modèle</translation>
    </message>
    <message>
        <source>Shadows rendering</source>
        <translation>Rendu des ombres</translation>
    </message>
    <message>
        <source>Shape Meshing Quality</source>
        <translation>Qualité du maillage des formes</translation>
    </message>
    <message>
        <source>Shiny_plastified</source>
        <translation>Plastifié brillant</translation>
    </message>
    <message>
        <source>Show dimensions</source>
        <translation>Afficher les cotes</translation>
    </message>
    <message>
        <source>Show interactive notes</source>
        <translation>Afficher les notes interactives</translation>
    </message>
    <message>
        <source>Show sections</source>
        <translation>Afficher les sections</translation>
    </message>
    <message>
        <source>Show tags</source>
        <translation>Afficher les étiquettes</translation>
    </message>
    <message>
        <source>Show tessellated dimensions</source>
        <translation>Afficher les cotes tessellées</translation>
    </message>
    <message>
        <source>Show tolerances</source>
        <translation>Afficher les tolérances</translation>
    </message>
    <message>
        <source>Shutter glasses</source>
        <translation>Lunettes à obturateur</translation>
    </message>
    <message>
        <source>Side-by-side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Specular reflections</source>
        <translation>Reflets spéculaires</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acier</translation>
    </message>
    <message>
        <source>Stereo output mode</source>
        <translation>Mode de sortie stéréo</translation>
    </message>
    <message>
        <source>Stereoscopic camera, IOD [%]</source>
        <translation>Caméra stéréoscopique, écart interoculaire [%]</translation>
    </message>
    <message>
        <source>Stereoscopic camera, ZFocus</source>
        <translation>Caméra stéréoscopique, distance focale</translation>
    </message>
    <message>
        <source>Stereoscopic output</source>
        <translation>Sortie stéréoscopique</translation>
    </message>
    <message>
        <source>Stereoscopic output, reverse Left/Right</source>
        <translation>Sortie stéréoscopique, inverser gauche/droite</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Text height</source>
        <translation>Hauteur du texte</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Upper edge continuity class for face boundaries</source>
        <translation>Classe de continuité maximale des bords de faces</translation>
    </message>
    <message>
        <source>Use default material for capping plane</source>
        <translation>Matériau par défaut pour le remplissage des coupes</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Very Rough</source>
        <translation>Très grossier</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Weight OIT Depth Factor</source>
        <translation>Facteur de profondeur de la transparence pondérée</translation>
    </message>
    <message>
        <source>[Advanced] Check the deviation of triangulation and interior of the Face</source>
        <translation>[Avancé] Vérifier l'écart entre la triangulation et l'intérieur de la face</translation>
    </message>
    <message>
        <source>[Advanced] Collision shape for static bodies</source>
        <translation>[Avancé] Forme de collision des corps statiques</translation>
    </message>
    <message>
        <source>[Advanced] Culling distance, %</source>
        <translation>[Avancé] Distance d'élimination, %</translation>
    </message>
    <message>
        <source>[Advanced] Culling size, px</source>
        <translation>[Avancé] Taille d'élimination, px</translation>
    </message>
    <message>
        <source>[Advanced] Depth pre-pass</source>
        <translation>[Avancé] Prépasse de profondeur</translation>
    </message>
    <message>
        <source>[Advanced] Disallow using Flat shading GLSL program</source>
        <translation>[Avancé] Interdire le programme GLSL d'ombrage plat</translation>
    </message>
    <message>
        <source>[Advanced] Disallow using Mesh Edges GLSL program</source>
        <translation>[Avancé] Interdire le programme GLSL des arêtes du maillage</translation>
    </message>
    <message>
        <source>[Advanced] First person height, cm</source>
        <translation>[Avancé] Taille en première personne, cm</translation>
    </message>
    <message>
        <source>[Advanced] First person step height, cm</source>
        <translation>[Avancé] Hauteur de marche en première personne, cm</translation>
    </message>
    <message>
        <source>[Advanced] First person width (diameter), cm</source>
        <translation>[Avancé] Largeur en première personne (diamètre), cm</translation>
    </message>
    <message>
        <source>[Advanced] Follow moved object</source>
        <translation>[Avancé] Suivre l'objet déplacé</translation>
    </message>
    <message>
        <source>[Advanced] Force blending for RGBA textures</source>
        <translation>[Avancé] Imposer le mélange des textures RGBA</translation>
    </message>
    <message>
        <source>[Advanced] Frustum culling</source>
        <translation>[Avancé] Élimination hors du champ</translation>
    </message>
    <message>
        <source>[Advanced] Lock camera way to moved object direction</source>
        <translation>[Avancé] Aligner la caméra sur la direction de l'objet déplacé</translation>
    </message>
    <message>
        <source>[Advanced] Maximum number of triangles in presentation group</source>
        <translation>[Avancé] Nombre maximal de triangles par groupe de présentation</translation>
    </message>
    <message>
        <source>[Advanced] Maximum number of triangles in the part to be grouped</source>
        <translation>[Avancé] Nombre maximal de triangles d'une pièce à regrouper</translation>
    </message>
    <message>
        <source>[Advanced] Moved object pitch constraint, degrees</source>
        <translation>[Avancé] Limite de tangage de l'objet déplacé, degrés</translation>
    </message>
    <message>
        <source>[Advanced] Moved object roll constraint, degrees</source>
        <translation>[Avancé] Limite de roulis de l'objet déplacé, degrés</translation>
    </message>
    <message>
        <source>[Advanced] Moved object yaw constraint, degrees</source>
        <translation>[Avancé] Limite de lacet de l'objet déplacé, degrés</translation>
    </message>
    <message>
        <source>[Advanced] Multi-threading</source>
        <translation>[Avancé] Calcul multi-fils</translation>
    </message>
    <message>
        <source>[Advanced] Per-vertex shading instead of per-fragment</source>
        <translation>[Avancé] Ombrage par sommet au lieu de par fragment</translation>
    </message>
    <message>
        <source>[Advanced] Precompute collision bodies during model import</source>
        <translation>[Avancé] Précalculer les corps de collision à l'import</translation>
    </message>
    <message>
        <source>[Advanced] Take into account internal Face vertices</source>
        <translation>[Avancé] Tenir compte des sommets intérieurs des faces</translation>
    </message>
    <message>
        <source>[Advanced] Use shape tolerance for computing face deflection</source>
        <translation>[Avancé] Utiliser la tolérance de la forme pour la flèche des faces</translation>
    </message>
    <message>
        <source>[Advanced] VSync</source>
        <translation>[Avancé] Synchronisation verticale</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Import / export</source>
        <translation>Import / export</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Set every option of the page "%1" back to its default value?</source>
        <translation>Remettre chaque option de la page « %1 » à sa valeur par défaut ?</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Afficher les options avancées</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualisation</translation>
    </message>
</context>
<context>
    <name>OrientationMenu</name>
    <message>
        <source>&amp;Orientation</source>
        <translation>&amp;Orientation</translation>
    </message>
    <message>
        <source>Axonometric, left</source>
        <translation>Axonométrique, gauche</translation>
    </message>
    <message>
        <source>Axonometric, right</source>
        <translation>Axonométrique, droite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dessous</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Roll 90° clockwise</source>
        <translation>Rotation de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>Roll 90° counter-clockwise</source>
        <translation>Rotation de 90° dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
</context>
<context>
    <name>OverflowBar</name>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Marche</translation>
    </message>
</context>
<context>
    <name>PmiBar</name>
    <message>
        <source>Dimensions</source>
        <translation>Cotes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Tessellated</source>
        <translation>Tessellées</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Tolérances</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>Computed properties</source>
        <translation>Propriétés calculées</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>No file properties</source>
        <translation>Aucune propriété de fichier</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Grandeurs</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Validation properties</source>
        <translation>Propriétés de validation</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>GiB</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>Kio</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>Mio</translation>
    </message>
    <message>
        <source>b</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Viewer statistics</source>
        <translation>Statistiques de la vue</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Aucun fichier ouvert</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Advanced section</source>
        <translation>Coupe avancée</translation>
    </message>
    <message>
        <source>Material editor</source>
        <translation>Éditeur de matériaux</translation>
    </message>
    <message>
        <source>Measure angle</source>
        <translation>Mesurer un angle</translation>
    </message>
    <message>
        <source>Measure distance</source>
        <translation>Mesurer une distance</translation>
    </message>
    <message>
        <source>Measure radius</source>
        <translation>Mesurer un rayon</translation>
    </message>
    <message>
        <source>Mesh decimation</source>
        <translation>Décimation du maillage</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Object dynamics</source>
        <translation>Dynamique des objets</translation>
    </message>
    <message>
        <source>Shape properties</source>
        <translation>Propriétés de la forme</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
</context>
<context>
    <name>UNCListModel</name>
    <message>
        <source>Add new host...</source>
        <translation>Ajouter un hôte...</translation>
    </message>
    <message>
        <source>b</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>UnitsTools</name>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>FT</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>INCH</source>
        <translation>po</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>km</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>MI</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>MIL</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>UIN</source>
        <translation>µpo</translation>
    </message>
    <message>
        <source>UM</source>
        <translation>µm</translation>
    </message>
</context>
<context>
    <name>Zelvora</name>
    <message>
        <source>Advanced options have been revealed.
Use at your own risk!</source>
        <translation>Les options avancées sont affichées.
À utiliser à vos risques et périls !</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ARRIÈRE</translation>
    </message>
    <message>
        <source>BOTTOM</source>
        <translation>DESSOUS</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>AVANT</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>Press 'Back' or 'Escape' to exit from First Person mode</source>
        <translation>Appuyez sur 'Retour' ou 'Échap' pour quitter le mode première personne</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>DESSUS</translation>
    </message>
    <message>
        <source>This file has been already opened!</source>
        <translation>Ce fichier est déjà ouvert !</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot open the file</source>
        <translation>Impossible d'ouvrir le fichier</translation>
    </message>
    <message>
        <source>The file was read only in part</source>
        <translation>Le fichier n'a été lu qu'en partie</translation>
    </message>
</context>
</TS>
