<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Une pause bientôt</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Votre pause commence dans %n seconde.</numerusform>
            <numerusform>Votre pause commence dans %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Reporter de %n minute</numerusform>
            <numerusform>Reporter de %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Passer cette pause</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Cette pause ne peut plus être reportée.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>pas un fichier lisible</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>pas un fichier RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>aucun flux vidéo</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>aucune image</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>image de %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>des images de %1 × %2 pixels sont trop grandes</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>format de flux endommagé</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>en-tête de bitmap endommagé</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>les images de %1 × %2 pixels ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>compression « %1 » non prise en charge à %2 bits par pixel</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>images compressées de haut en bas</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>masques de champs de bits manquants</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>un en-tête de bitmap de %1 octets, ce qu&apos;aucun bitmap n&apos;a</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 bits par pixel, ce qu&apos;aucun bitmap n&apos;a (1, 4, 8, 16, 24 ou 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>une taille impossible de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>compression %1 avec %2 bits par pixel, qui ne vont pas ensemble</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>un bitmap RLE de haut en bas, ce que le format n&apos;autorise pas</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>le gestionnaire utilisateur systemd n’a pas fait ce qui était demandé</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>une taille de fenêtre de %1 twips</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>la réponse est endommagée : elle n&apos;a pas l&apos;en-tête de ce protocole pour un message de type %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>la réponse n&apos;est pas une liste de résultats : %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>la commande a échoué</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>pas de sockets Unix sur ce système</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>aucun socket ne peut s&apos;appeler %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>pas de socket : %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>pas de connexion à %1 : %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>aucune réponse en %1 ms</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>impossible d&apos;envoyer le message : %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>envoyé en partie</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>le compositeur a fermé le socket sans répondre</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>impossible de lire la réponse : %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Pas maintenant : l&apos;écran est verrouillé.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Pas maintenant : « Ne pas déranger » est activé (les notifications sont retenues).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Pas maintenant : « Ne pas déranger » est activé (les bannières de notification sont désactivées).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Pas maintenant : personne n&apos;a utilisé l&apos;ordinateur depuis %n minute, la durée d&apos;une pause.</numerusform>
            <numerusform>Pas maintenant : personne n&apos;a utilisé l&apos;ordinateur depuis %n minutes, la durée d&apos;une pause.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Pas maintenant : la fenêtre active occupe tout l&apos;écran (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Pas maintenant : Pausa est déjà ouvert.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>aucune objection</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>pas de réponse à temps</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>n&apos;a pas pu être interrogé</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1 : %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms après le démarrage : %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>une pause peut venir maintenant.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Pas maintenant : %1 maintient l&apos;écran allumé (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Pas maintenant : %1 maintient l&apos;écran allumé.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Pas maintenant : un programme maintient l&apos;écran allumé (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Pas maintenant : un programme maintient l&apos;écran allumé.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Pas maintenant : un microphone est utilisé.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Pas maintenant : un microphone est utilisé (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Pas maintenant : aucun écran n’est là pour afficher une pause.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (nom non obtenu à temps)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a source said, then a remark of its own.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message numerus="yes">
        <source>idle inhibitors of other users passed over: %n</source>
        <extracomment>In the explanation of the logind inhibitors&apos; answer.</extracomment>
        <translation>
            <numerusform>inhibiteurs de veille d’autres utilisateurs ignorés : %n</numerusform>
            <numerusform>inhibiteurs de veille d’autres utilisateurs ignorés : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Pas maintenant : en dehors de vos heures.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Pas maintenant : une pause arrive dans %n minute.</numerusform>
            <numerusform>Pas maintenant : une pause arrive dans %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Pas maintenant : les pauses sont suspendues.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>la réponse du décodeur d&apos;images est endommagée : %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>ce n&apos;est pas une réponse</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>une erreur de longueur incorrecte</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>numéro d&apos;erreur %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>une description d&apos;erreur qui n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>une réponse de type %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>un en-tête d&apos;image de %1 octets</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>une image de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>des pixels au format %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>des lignes de %1 octets pour %2 pixels</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>une taille négative</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>aucun pixel ne l&apos;accompagnait</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>ses pixels ne sont pas dans un memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>ses pixels peuvent encore changer (scellés %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 octets de pixels pour %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>il donne à %1 × %2 pixels une taille de %3 × %4 centièmes de millimètre</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Erreur d&apos;exécution inattendue &apos;%1&apos;&#xa0;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1 : erreur</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>impossible de lister %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>style d&apos;affichage %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>fenêtre non placée par sway : %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>la fenêtre n&apos;est pas restée en %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Les pauses qui viennent d’elles-mêmes ont besoin d’un gestionnaire utilisateur systemd, que cette session n’a pas. Une pause maintenant fonctionne comme toujours.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Une pause &amp;toutes les</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Minutes entre les pauses</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;min</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Suspendre une heure</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Faire une &amp;pause maintenant</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Cette s&amp;emaine</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Prises</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Écourtées</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Sautées, au repos</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Sautées, occupé</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Graphique des pauses de la semaine</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Les pauses de la semaine, une ligne par jour</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Les pauses sont désactivées</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Suspendu jusqu’à %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Une pause est en cours</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>La dernière pause a été sautée : vous étiez occupé.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa redemandera à %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Prochaine pause à %1 (dans %n minute)</numerusform>
            <numerusform>Prochaine pause à %1 (dans %n minutes)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Aucune pause n’est encore prévue</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 min de repos)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>&amp;Ne jamais sauter de pause pour lui</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>Depuis %2, chaque pause a été sautée parce que %1 est occupé. Si %1 tourne en permanence, les pauses peuvent venir malgré lui.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Les pauses viendront même pendant que %1 tourne.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>&amp;Annoncer chaque pause</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Secondes d&apos;annonce avant une pause</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>Rep&amp;orter de</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Minutes de report d&apos;une pause</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>a&amp;u plus</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>fois de suite</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Nombre de reports de suite d&apos;une pause</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Reportées</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Passées par vous</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>Le gestionnaire utilisateur systemd ne répond pas. Ce que montre la fenêtre n’est peut-être plus à jour, et les changements l’attendent.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Interrogation du gestionnaire utilisateur…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Pauses seulement à partir de</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Pauses seulement jusqu’à</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>le</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>Seu&amp;lement de</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>Pauses &amp;courtes toutes les</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Minutes entre les pauses courtes</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>min pendant</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Secondes de chaque pause courte</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Pauses courtes</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Prochaine pause courte à %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>BD - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>Minutes &amp;restantes&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Minutes restantes</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>&amp;Afficher la BD à&#xa0;:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Afficher la BD à</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>&amp;Intervalle de la BD&#xa0;:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Intervalle de la BD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>la boîte de dialogue n&apos;a aucune période à modifier</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Pauses…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Une pause bientôt</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>La pause est terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Ouvre les options de la pause</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Une animation en boucle pendant la pause</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Encore %n minute</numerusform>
            <numerusform>Encore %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n seconde restante</numerusform>
            <numerusform>%n secondes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Pause courte</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Regardez quelque chose au loin</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Terminer maintenant</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>pas une image HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>aucune image dans le fichier</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>un en-tête JPEG XL endommagé</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>une image JPEG XL d&apos;une taille inattendue</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>pas une image JPEG XL, ou une image endommagée</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 est en dehors de l&apos;intervalle -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 est en dehors de l&apos;intervalle -32768 à 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin d&apos;accès introuvable</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété incorrecte</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Feuille déjà affichée&#xa0;; affichage modal impossible</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(l&apos;appel système %1 a été refusé au décodeur)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>une connexion ouverte (descripteur %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1 : le décodeur d&apos;images a trouvé %2 et ne l&apos;a pas décodé</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>un espace de noms utilisateur sans réseau</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (aucune écriture, lecture des seuls fichiers système)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>le filtre d&apos;appels système</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Les images sont décodées sans %1, que ce système ne fournit pas ; les autres limites restent en vigueur.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Les images sont décodées avec un Landlock antérieur à la version 6, qui n&apos;empêche pas le décodeur d&apos;envoyer des signaux à d&apos;autres processus ni d&apos;atteindre des sockets abstraits ; le filtre d&apos;appels système refuse les deux à la place.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>signal %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>plus d&apos;un descripteur l&apos;accompagnait</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>elle est trop longue</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>le décodage a pris plus de %1 secondes</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>la réponse du décodeur d&apos;images est endommagée : %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>impossible de démarrer le décodeur d&apos;images : %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>le décodeur d&apos;images a été tué (%1), peut-être faute de mémoire</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>le décodeur d&apos;images a planté (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>le décodeur d&apos;images s&apos;est terminé avec le code de sortie %1 sans réponse</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>aucune image décodée</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n thread en cours</numerusform>
            <numerusform>%n threads en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(plus de %1 octets ; le reste est omis)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 pixels dépassent la limite de %3 mégapixels</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 pixels dépassent la limite de %3 pixels par côté</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>pas une image d&apos;un type affiché ici</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>le métafichier est trop grand</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>un métafichier de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>un métafichier sans en-tête « placeable », qui ne donne aucune taille d&apos;affichage</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>pas un métafichier</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Une pause : une fenêtre décompte les minutes, avec une animation et, dans les dernières minutes, un diaporama de vos images.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Une pause du minuteur : annoncée d’abord, et ses fenêtres laissent le clavier à qui est en train de taper.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>La fenêtre des pauses : les pauses qui viennent d’elles-mêmes, et la semaine.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>À l’ouverture d’une session : les pauses activées reprennent.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Une seule de ses options à la fois.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Une pause courte pour les yeux, de son minuteur : sa fenêtre laisse le clavier à qui est en train de taper.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for languages written left to right, RTL for those written right to left</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>cannot write the settings file %1</source>
        <translation>impossible d&apos;écrire le fichier de paramètres %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>signal sonore non joué&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>pas un fichier WAV</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>commande sonore « %1 »</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>un intervalle de minuterie de %1 ms</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>un enregistrement de bitmap trop court pour son bitmap</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>un bitmap incorporé avec un en-tête de %1 octets</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>un bitmap incorporé de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>un bitmap incorporé qui annonce %1 couleurs</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>un bitmap incorporé tronqué</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>les enregistrements dépassent la fin du fichier</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>un enregistrement de taille %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>aucun en-tête de métafichier « placeable »</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>zéro unité par pouce</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>un cadre de délimitation vide</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>un en-tête de métafichier endommagé</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>la bibliothèque de métafichiers n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>impossible d&apos;ouvrir le métafichier</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>le métafichier est endommagé</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>le métafichier dessine trop</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>impossible de dessiner le métafichier</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
</TS>
