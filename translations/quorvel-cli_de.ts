<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CliBatch</name>
    <message>
        <source>malformed filter: %1 (in --filter &apos;%2&apos;)</source>
        <translation>fehlerhafter Filter: %1 (in --filter &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page Qt&apos;s converters know, such as windows-1251, koi8-r or shift_jis</source>
        <translation>&apos;%1&apos; ist keine Codepage, die Qts Konverter kennen, wie windows-1251, koi8-r oder shift_jis</translation>
    </message>
    <message>
        <source>The settings file&apos;s ID3v1 code page &apos;%1&apos; is unknown; ID3v1 tags are read as windows-1252.</source>
        <translation>Die ID3v1-Codepage &apos;%1&apos; der Einstellungsdatei ist unbekannt; ID3v1-Tags werden als windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>give --v1 or --v2, not both</source>
        <translation>geben Sie --v1 oder --v2 an, nicht beides</translation>
    </message>
    <message>
        <source>Invalid Format: %1 (in --%2 &apos;%3&apos;)</source>
        <translation>Ungültiges Format: %1 (in --%2 &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>not an MP3 file or folder</source>
        <translation>keine MP3-Datei und kein Ordner</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>print what would be done (old -&gt; new) and change nothing</source>
        <translation>ausgeben, was getan würde (alt -&gt; neu), und nichts ändern</translation>
    </message>
    <message>
        <source>the code page ID3v1.1 tags are read and written in: a name Qt&apos;s converters take, such as windows-1251, koi8-r or shift_jis, in any letter case (default: v1codepage of the settings file, windows-1252)</source>
        <translation>die Codepage, in der ID3v1.1-Tags gelesen und geschrieben werden: ein Name, den Qts Konverter annehmen, etwa windows-1251, koi8-r oder shift_jis, in beliebiger Groß-/Kleinschreibung (Vorgabe: v1codepage der Einstellungsdatei, windows-1252)</translation>
    </message>
    <message>
        <source>the filename format, for example &apos;&lt;Artist&gt; - &lt;Title&gt;&apos; (default: the chosen format of the settings file)</source>
        <translation>das Dateinamenformat, zum Beispiel &apos;&lt;Artist&gt; - &lt;Title&gt;&apos; (Vorgabe: das gewählte Format der Einstellungsdatei)</translation>
    </message>
    <message>
        <source>the directory format, for example &apos;~/Music/&lt;Artist&gt;/&lt;Album&gt;&apos; (default: the chosen format of the settings file)</source>
        <translation>das Verzeichnisformat, zum Beispiel &apos;~/Music/&lt;Artist&gt;/&lt;Album&gt;&apos; (Vorgabe: das gewählte Format der Einstellungsdatei)</translation>
    </message>
    <message>
        <source>show this help and do nothing</source>
        <translation>diese Hilfe zeigen und nichts tun</translation>
    </message>
    <message>
        <source>Loads a folder as the window does and prints the rows of its ID3v1.1 list (or its ID3v2.x list) in the export text format, tab-delimited with a header line.</source>
        <translation>Lädt einen Ordner wie das Fenster und gibt die Zeilen seiner ID3v1.1-Liste (oder seiner ID3v2.x-Liste) im Textformat des Exports aus, durch Tabulatoren getrennt, mit einer Kopfzeile.</translation>
    </message>
    <message>
        <source>also list the MP3 files of every subfolder</source>
        <translation>auch die MP3-Dateien aller Unterordner auflisten</translation>
    </message>
    <message>
        <source>print the ID3v2.x list instead of the ID3v1.1 list</source>
        <translation>die ID3v2.x-Liste statt der ID3v1.1-Liste ausgeben</translation>
    </message>
    <message>
        <source>print only these columns, by their titles</source>
        <translation>nur diese Spalten ausgeben, nach ihren Titeln</translation>
    </message>
    <message>
        <source>print one JSON object per row, keyed by column title</source>
        <translation>ein JSON-Objekt je Zeile ausgeben, mit den Spaltentiteln als Schlüsseln</translation>
    </message>
    <message>
        <source>print only the rows the filter shows, as the window&apos;s filter line does (&apos;quorvel-cli help filter&apos; gives the language)</source>
        <translation>nur die Zeilen ausgeben, die der Filter zeigt, wie die Filterzeile des Fensters (&apos;quorvel-cli help filter&apos; beschreibt die Sprache)</translation>
    </message>
    <message>
        <source>the code page ID3v1.1 tags are read in: a name Qt&apos;s converters take, such as windows-1251, koi8-r or shift_jis, in any letter case (default: windows-1252)</source>
        <translation>die Codepage, in der ID3v1.1-Tags gelesen werden: ein Name, den Qts Konverter annehmen, etwa windows-1251, koi8-r oder shift_jis, in beliebiger Groß-/Kleinschreibung (Vorgabe: windows-1252)</translation>
    </message>
    <message>
        <source>read N files at once, 1 to 256 (default: the settings file&apos;s nReadsInFlight, or one per core and at least 16); more help on a network share, fewer save a little CPU on a local disk</source>
        <translation>N Dateien gleichzeitig lesen, 1 bis 256 (Vorgabe: nReadsInFlight der Einstellungsdatei, sonst eine je Kern und mindestens 16); mehr helfen auf einer Netzwerkfreigabe, weniger sparen auf einer lokalen Platte etwas Rechenzeit</translation>
    </message>
    <message>
        <source>take nReadsInFlight from FILE instead of the user&apos;s settings file</source>
        <translation>nReadsInFlight aus FILE statt aus der Einstellungsdatei des Benutzers nehmen</translation>
    </message>
    <message>
        <source>Writes the given fields into the ID3v2.x tag (or the ID3v1.1 tag) of each file; the other fields stay as they are.</source>
        <translation>Schreibt die angegebenen Felder in das ID3v2.x-Tag (oder das ID3v1.1-Tag) jeder Datei; die übrigen Felder bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>write the ID3v1.1 tag or the ID3v2.x tag (default: --v2)</source>
        <translation>das ID3v1.1-Tag oder das ID3v2.x-Tag schreiben (Vorgabe: --v2)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the artist</source>
        <translation>der Interpret</translation>
    </message>
    <message>
        <source>the album</source>
        <translation>das Album</translation>
    </message>
    <message>
        <source>the year</source>
        <translation>das Jahr</translation>
    </message>
    <message>
        <source>the comment</source>
        <translation>der Kommentar</translation>
    </message>
    <message>
        <source>the track number (ID3v1.1: 0 to 255)</source>
        <translation>die Titelnummer (ID3v1.1: 0 bis 255)</translation>
    </message>
    <message>
        <source>the genre (ID3v1.1: a name of the genre table)</source>
        <translation>das Genre (ID3v1.1: ein Name aus der Genretabelle)</translation>
    </message>
    <message>
        <source>Fills tags from each file&apos;s name by the filename format and from its folders by the directory format.</source>
        <translation>Füllt Tags aus dem Namen jeder Datei nach dem Dateinamenformat und aus ihren Ordnern nach dem Verzeichnisformat.</translation>
    </message>
    <message>
        <source>Renames each file after its tags by the filename format, and moves it into the folders that the directory format builds from its tags.</source>
        <translation>Benennt jede Datei nach dem Dateinamenformat anhand ihrer Tags um und verschiebt sie in die Ordner, die das Verzeichnisformat aus ihren Tags bildet.</translation>
    </message>
    <message>
        <source>take the tags of the ID3v1.1 list or the ID3v2.x list (default: --v2)</source>
        <translation>die Tags der ID3v1.1-Liste oder der ID3v2.x-Liste nehmen (Vorgabe: --v2)</translation>
    </message>
    <message>
        <source>put a prefix before track numbers: P1 before 1 to 9, P2 before 10 to 99 (at most 3 characters each; default: those of the settings file)</source>
        <translation>ein Präfix vor Titelnummern setzen: P1 vor 1 bis 9, P2 vor 10 bis 99 (je höchstens 3 Zeichen; Vorgabe: die der Einstellungsdatei)</translation>
    </message>
    <message>
        <source>append &quot; - &quot; and the bitrate to each name</source>
        <translation>an jeden Namen &quot; - &quot; und die Bitrate anhängen</translation>
    </message>
    <message>
        <source>append &quot; - &quot; and the channel mode to each name</source>
        <translation>an jeden Namen &quot; - &quot; und den Kanalmodus anhängen</translation>
    </message>
    <message>
        <source>Moves each file into the chain of folders that the directory format builds from its tags, creating the folders.</source>
        <translation>Verschiebt jede Datei in die Ordnerkette, die das Verzeichnisformat aus ihren Tags bildet, und legt die Ordner an.</translation>
    </message>
    <message>
        <source>Tidies file names without looking at the tags: underscores and &quot;%20&quot; become blanks, blanks are trimmed and collapsed, the case of the words is corrected and the extension is made lower case.</source>
        <translation>Räumt Dateinamen auf, ohne die Tags anzusehen: Unterstriche und &quot;%20&quot; werden zu Leerzeichen, Leerzeichen werden gekürzt und zusammengefasst, die Groß-/Kleinschreibung der Wörter wird korrigiert und die Endung kleingeschrieben.</translation>
    </message>
    <message>
        <source>Corrects the letter case of the tag fields by the word lists of the settings file.</source>
        <translation>Korrigiert die Groß-/Kleinschreibung der Tag-Felder nach den Wortlisten der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>correct the ID3v1.1 tag or the ID3v2.x tag (default: --v2)</source>
        <translation>das ID3v1.1-Tag oder das ID3v2.x-Tag korrigieren (Vorgabe: --v2)</translation>
    </message>
    <message>
        <source>Copies the fields of one tag into the other tag of each file.</source>
        <translation>Kopiert die Felder des einen Tags in das andere Tag jeder Datei.</translation>
    </message>
    <message>
        <source>copy the ID3v1.1 fields into the ID3v2.x tag</source>
        <translation>die ID3v1.1-Felder in das ID3v2.x-Tag kopieren</translation>
    </message>
    <message>
        <source>copy the ID3v2.x fields into the ID3v1.1 tag</source>
        <translation>die ID3v2.x-Felder in das ID3v1.1-Tag kopieren</translation>
    </message>
    <message>
        <source>copy only these of title, artist, album, year, comment, genre, track (default: those of the settings file)</source>
        <translation>nur diese von title, artist, album, year, comment, genre, track kopieren (Vorgabe: die der Einstellungsdatei)</translation>
    </message>
    <message>
        <source>Synchronises the two tags of each file: each empty field of one tag is filled from the other.</source>
        <translation>Gleicht die beiden Tags jeder Datei ab: Jedes leere Feld des einen Tags wird aus dem anderen gefüllt.</translation>
    </message>
    <message>
        <source>Finds tag text that was written in another code page than the tag says (Cyrillic, Central European, Greek, Turkish, Baltic, Japanese, Chinese or Korean bytes in ID3v2 frames marked Latin-1, and UTF-8 encoded twice in any frame) and rewrites those frames as Unicode (UTF-16 in ID3v2.3, UTF-8 in ID3v2.4); nothing else in the file changes. Text that reads as real Western text is left alone. ID3v1.1 fields are reported but keep their bytes: read them with --v1-codepage.</source>
        <translation>Findet Tag-Text, der in einer anderen Codepage geschrieben wurde, als das Tag angibt (kyrillische, mitteleuropäische, griechische, türkische, baltische, japanische, chinesische oder koreanische Bytes in als Latin-1 markierten ID3v2-Frames sowie doppelt kodiertes UTF-8 in jedem Frame), und schreibt diese Frames als Unicode neu (UTF-16 in ID3v2.3, UTF-8 in ID3v2.4); sonst ändert sich nichts an der Datei. Text, der sich als echter westlicher Text liest, bleibt unberührt. ID3v1.1-Felder werden gemeldet, behalten aber ihre Bytes: Lesen Sie sie mit --v1-codepage.</translation>
    </message>
    <message>
        <source>print, per file and field, the text as stored and as repaired with its code page, and change nothing</source>
        <translation>je Datei und Feld den Text wie gespeichert und wie repariert mit seiner Codepage ausgeben und nichts ändern</translation>
    </message>
    <message>
        <source>read every Latin-1 frame beyond ASCII in this code page instead of finding one, such as windows-1251, shift_jis or utf-8</source>
        <translation>jeden Latin-1-Frame jenseits von ASCII in dieser Codepage lesen, statt eine zu suchen, etwa windows-1251, shift_jis oder utf-8</translation>
    </message>
    <message>
        <source>Removes one kind of tag data from each file.</source>
        <translation>Entfernt eine Art von Tag-Daten aus jeder Datei.</translation>
    </message>
    <message>
        <source>the ID3v1.1 tag</source>
        <translation>das ID3v1.1-Tag</translation>
    </message>
    <message>
        <source>the ID3v2 tag and anything else in front of the audio</source>
        <translation>das ID3v2-Tag und alles andere vor den Audiodaten</translation>
    </message>
    <message>
        <source>the lyrics frames of the ID3v2 tag</source>
        <translation>die Liedtext-Frames des ID3v2-Tags</translation>
    </message>
    <message>
        <source>the pictures of the ID3v2 tag</source>
        <translation>die Bilder des ID3v2-Tags</translation>
    </message>
    <message>
        <source>the tags other than ID3v1 behind the audio (Lyrics3, MusicMatch)</source>
        <translation>die Tags außer ID3v1 hinter den Audiodaten (Lyrics3, MusicMatch)</translation>
    </message>
    <message>
        <source>Tidies the ID3v1.1 tags: fields padded with spaces are padded with zeros.</source>
        <translation>Räumt die ID3v1.1-Tags auf: Mit Leerzeichen aufgefüllte Felder werden mit Nullen aufgefüllt.</translation>
    </message>
    <message>
        <source>Writes lyrics from a text file into the ID3v2 tag of each file, or removes them.</source>
        <translation>Schreibt einen Liedtext aus einer Textdatei in das ID3v2-Tag jeder Datei oder entfernt ihn.</translation>
    </message>
    <message>
        <source>the lyrics, a UTF-8 text file</source>
        <translation>der Liedtext, eine UTF-8-Textdatei</translation>
    </message>
    <message>
        <source>remove the lyrics instead</source>
        <translation>stattdessen den Liedtext entfernen</translation>
    </message>
    <message>
        <source>Attaches a picture to the ID3v2 tag of each file; or embeds the front cover found beside each file; or writes each folder&apos;s front cover to a picture file beside its files.</source>
        <translation>Hängt ein Bild an das ID3v2-Tag jeder Datei an; oder bettet das neben jeder Datei gefundene Titelbild ein; oder schreibt das Titelbild jedes Ordners in eine Bilddatei neben seinen Dateien.</translation>
    </message>
    <message>
        <source>the picture, a JPEG or PNG file</source>
        <translation>das Bild, eine JPEG- oder PNG-Datei</translation>
    </message>
    <message>
        <source>the picture type, 0 to 20 (default: 3, the front cover)</source>
        <translation>der Bildtyp, 0 bis 20 (Vorgabe: 3, das Titelbild)</translation>
    </message>
    <message>
        <source>the picture&apos;s description</source>
        <translation>die Beschreibung des Bildes</translation>
    </message>
    <message>
        <source>embed as front cover the picture beside each file: cover, folder or front (.jpg, .jpeg or .png, in any letter case), else the largest JPEG or PNG file there</source>
        <translation>als Titelbild das Bild neben jeder Datei einbetten: cover, folder oder front (.jpg, .jpeg oder .png, in beliebiger Groß-/Kleinschreibung), sonst die größte JPEG- oder PNG-Datei dort</translation>
    </message>
    <message>
        <source>write each folder&apos;s front cover to cover.jpg (cover.png for a PNG) beside its files; an existing file is never replaced and the MP3 files do not change</source>
        <translation>das Titelbild jedes Ordners nach cover.jpg (cover.png bei einem PNG) neben seinen Dateien schreiben; eine vorhandene Datei wird nie ersetzt, und die MP3-Dateien ändern sich nicht</translation>
    </message>
    <message>
        <source>Fills the tags of an album&apos;s files from a MusicBrainz release, with its front cover from the Cover Art Archive, as one batch that undo takes back; or searches for releases. Files are matched to tracks by disc and track numbers, else by titles and play times, else by their order; a file that matches no track is left alone. Written: title, artist, album, album artist, year (the date in ID3v2.4), track and disc as n/total, and the MusicBrainz ids. The addresses default to the settings keys musicbrainzserver and coverartserver, the contact the requests name to lookupcontact. A failed lookup writes nothing.</source>
        <translation>Füllt die Tags der Dateien eines Albums aus einer MusicBrainz-Veröffentlichung, mit ihrem Titelbild aus dem Cover Art Archive, als ein Stapel, den undo zurücknimmt; oder sucht nach Veröffentlichungen. Dateien werden Titeln nach CD- und Titelnummern zugeordnet, sonst nach Titeln und Spielzeiten, sonst nach ihrer Reihenfolge; eine Datei, die zu keinem Titel passt, bleibt unberührt. Geschrieben werden: Titel, Interpret, Album, Album-Interpret, Jahr (in ID3v2.4 das Datum), Titel- und CD-Nummer als n/Gesamtzahl sowie die MusicBrainz-IDs. Die Adressen stammen standardmäßig aus den Einstellungsschlüsseln musicbrainzserver und coverartserver, der in den Anfragen genannte Kontakt aus lookupcontact. Eine fehlgeschlagene Abfrage schreibt nichts.</translation>
    </message>
    <message>
        <source>apply the release of this MusicBrainz id</source>
        <translation>die Veröffentlichung mit dieser MusicBrainz-ID anwenden</translation>
    </message>
    <message>
        <source>print the releases found: score, id, artist - title, date, tracks</source>
        <translation>die gefundenen Veröffentlichungen ausgeben: Bewertung, ID, Interpret - Titel, Datum, Titelzahl</translation>
    </message>
    <message>
        <source>search for this artist (default: the files&apos; artist)</source>
        <translation>nach diesem Interpreten suchen (Vorgabe: der Interpret der Dateien)</translation>
    </message>
    <message>
        <source>search for this album title (default: the files&apos; album)</source>
        <translation>nach diesem Albumtitel suchen (Vorgabe: das Album der Dateien)</translation>
    </message>
    <message>
        <source>the MusicBrainz server (default: https://musicbrainz.org)</source>
        <translation>der MusicBrainz-Server (Vorgabe: https://musicbrainz.org)</translation>
    </message>
    <message>
        <source>the Cover Art Archive server (default: https://coverartarchive.org)</source>
        <translation>der Server des Cover Art Archive (Vorgabe: https://coverartarchive.org)</translation>
    </message>
    <message>
        <source>write no front cover</source>
        <translation>kein Titelbild schreiben</translation>
    </message>
    <message>
        <source>also replace a front cover a file has already</source>
        <translation>auch ein bereits vorhandenes Titelbild einer Datei ersetzen</translation>
    </message>
    <message>
        <source>print each file&apos;s track and the values it would get; change nothing</source>
        <translation>für jede Datei ihren Titel und die Werte ausgeben, die sie bekäme; nichts ändern</translation>
    </message>
    <message>
        <source>Writes the rows of the ID3v1.1 list (or the ID3v2.x list) into a tab-delimited text file.</source>
        <translation>Schreibt die Zeilen der ID3v1.1-Liste (oder der ID3v2.x-Liste) in eine durch Tabulatoren getrennte Textdatei.</translation>
    </message>
    <message>
        <source>export the ID3v2.x list instead of the ID3v1.1 list</source>
        <translation>die ID3v2.x-Liste statt der ID3v1.1-Liste exportieren</translation>
    </message>
    <message>
        <source>export only these columns, by their titles</source>
        <translation>nur diese Spalten exportieren, nach ihren Titeln</translation>
    </message>
    <message>
        <source>the text file to write</source>
        <translation>die zu schreibende Textdatei</translation>
    </message>
    <message>
        <source>Moves each file to the desktop&apos;s trash.</source>
        <translation>Verschiebt jede Datei in den Papierkorb der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Puts back what a batch command changed (tags, names, folders), file by file, and removes it from the undo journal: the newest batch that changed files in or under the given folders or the given files, or without paths the newest batch of all; it first says which (its number, time, command, files and folders). A second undo takes the batch before it. A batch whose files later batches changed since is refused with their numbers: undo those first. A file changed since its batch is left as it is and reported. The journal keeps the last 20 batches within 256 MiB, in the user&apos;s data folder (Quorvel/undo under $XDG_DATA_HOME, by default ~/.local/share).</source>
        <translation>Stellt wieder her, was ein Stapelbefehl geändert hat (Tags, Namen, Ordner), Datei für Datei, und entfernt ihn aus dem Rückgängig-Journal: den neuesten Stapel, der Dateien in oder unter den angegebenen Ordnern oder die angegebenen Dateien geändert hat, ohne Pfade den neuesten Stapel überhaupt; zuvor wird gesagt, welchen (seine Nummer, Zeit, Befehl, Dateien und Ordner). Ein zweites undo nimmt den Stapel davor. Ein Stapel, dessen Dateien spätere Stapel seitdem geändert haben, wird mit deren Nummern abgelehnt: Machen Sie diese zuerst rückgängig. Eine seit ihrem Stapel geänderte Datei bleibt, wie sie ist, und wird gemeldet. Das Journal behält die letzten 20 Stapel innerhalb von 256 MiB, im Datenordner des Benutzers (Quorvel/undo unter $XDG_DATA_HOME, standardmäßig ~/.local/share).</translation>
    </message>
    <message>
        <source>undo from the journal in FOLDER instead of the user&apos;s own</source>
        <translation>aus dem Journal in FOLDER statt aus dem des Benutzers rückgängig machen</translation>
    </message>
    <message>
        <source>print the batches (of the given paths) newest first, tab-delimited with a header line: number, time, command, files and folders; undo nothing</source>
        <translation>die Stapel (der angegebenen Pfade) ausgeben, neueste zuerst, durch Tabulatoren getrennt mit einer Kopfzeile: Nummer, Zeit, Befehl, Dateien und Ordner; nichts rückgängig machen</translation>
    </message>
    <message>
        <source>undo the batch numbered N (as --list shows it)</source>
        <translation>den Stapel mit der Nummer N rückgängig machen (wie --list sie zeigt)</translation>
    </message>
    <message>
        <source>a folder gives the MP3 files of every subfolder too</source>
        <translation>ein Ordner liefert auch die MP3-Dateien aller Unterordner</translation>
    </message>
    <message>
        <source>keep the modification time of each file whose tags are rewritten</source>
        <translation>die Änderungszeit jeder Datei behalten, deren Tags neu geschrieben werden</translation>
    </message>
    <message>
        <source>read formats, word lists and options from FILE instead of the user&apos;s settings file</source>
        <translation>Formate, Wortlisten und Optionen aus FILE statt aus der Einstellungsdatei des Benutzers lesen</translation>
    </message>
    <message>
        <source>record the batch in the undo journal in FOLDER instead of the user&apos;s own, for &apos;quorvel-cli undo --journal FOLDER&apos; to undo</source>
        <translation>den Stapel im Rückgängig-Journal in FOLDER statt in dem des Benutzers aufzeichnen, damit &apos;quorvel-cli undo --journal FOLDER&apos; ihn rückgängig macht</translation>
    </message>
    <message>
        <source>work only on the files the filter shows, as the window&apos;s filter line does: &apos;year:&lt;1990 -has:picture&apos;, &apos;artist:abba | artist:bjork&apos; (&apos;quorvel-cli help filter&apos; gives the language); a malformed filter is refused with its reason and exit status 2</source>
        <translation>nur mit den Dateien arbeiten, die der Filter zeigt, wie die Filterzeile des Fensters: &apos;year:&lt;1990 -has:picture&apos;, &apos;artist:abba | artist:bjork&apos; (&apos;quorvel-cli help filter&apos; beschreibt die Sprache); ein fehlerhafter Filter wird mit seinem Grund und dem Rückgabewert 2 abgelehnt</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>jede Datei wurde bearbeitet</translation>
    </message>
    <message>
        <source>a file failed, a path was not an MP3 file or folder, or the run was interrupted</source>
        <translation>eine Datei schlug fehl, ein Pfad war keine MP3-Datei und kein Ordner, oder der Lauf wurde unterbrochen</translation>
    </message>
    <message>
        <source>the command line was wrong; nothing was done</source>
        <translation>die Befehlszeile war falsch; es wurde nichts getan</translation>
    </message>
    <message>
        <source>the word occurs in some column of the row; letter case and accents are ignored, so bjork finds Björk</source>
        <translation>das Wort kommt in einer Spalte der Zeile vor; Groß-/Kleinschreibung und Akzente werden nicht beachtet, also findet bjork auch Björk</translation>
    </message>
    <message>
        <source>quotes keep blanks in a word or a value (\&quot; for a quote)</source>
        <translation>Anführungszeichen halten Leerzeichen in einem Wort oder Wert zusammen (\&quot; für ein Anführungszeichen)</translation>
    </message>
    <message>
        <source>the column contains the text</source>
        <translation>die Spalte enthält den Text</translation>
    </message>
    <message>
        <source>the column equals the text</source>
        <translation>die Spalte ist gleich dem Text</translation>
    </message>
    <message>
        <source>the folder part of FilePath contains the text</source>
        <translation>der Ordnerteil von FilePath enthält den Text</translation>
    </message>
    <message>
        <source>a number column lies in the range (1990.. or ..1979 leave an end open); Year, Track, FileSize, HeaderPosition, Bitrate and Frames are number columns</source>
        <translation>eine Zahlenspalte liegt im Bereich (1990.. oder ..1979 lassen ein Ende offen); Year, Track, FileSize, HeaderPosition, Bitrate und Frames sind Zahlenspalten</translation>
    </message>
    <message>
        <source>also &lt;=, &gt; and &gt;=; year:1979 is exactly that number</source>
        <translation>ebenso &lt;=, &gt; und &gt;=; year:1979 ist genau diese Zahl</translation>
    </message>
    <message>
        <source>the column is empty; so is year:&quot;&quot;</source>
        <translation>die Spalte ist leer; ebenso year:&quot;&quot;</translation>
    </message>
    <message>
        <source>also has:lyrics, has:v1, has:v2: the file has one</source>
        <translation>ebenso has:lyrics, has:v1, has:v2: die Datei hat eines</translation>
    </message>
    <message>
        <source>the file&apos;s row shows an error (status:ok: none)</source>
        <translation>die Zeile der Datei zeigt einen Fehler (status:ok: keinen)</translation>
    </message>
    <message>
        <source>the column matches the regular expression, letter case ignored (\/ for a slash)</source>
        <translation>die Spalte passt zum regulären Ausdruck, ohne Beachtung der Groß-/Kleinschreibung (\/ für einen Schrägstrich)</translation>
    </message>
    <message>
        <source>a dash before any term negates it</source>
        <translation>ein Minus vor einem Ausdruck verneint ihn</translation>
    </message>
    <message>
        <source>either of the two; | binds closer than side by side, so x a | b means x (a | b)</source>
        <translation>einer von beiden; | bindet stärker als das Nebeneinander, also bedeutet x a | b dasselbe wie x (a | b)</translation>
    </message>
    <message>
        <source>parentheses group terms</source>
        <translation>Klammern fassen Ausdrücke zusammen</translation>
    </message>
    <message>
        <source>A filter picks the files a command lists or touches, the same way the window&apos;s filter line picks the rows it shows. Terms side by side must all hold. A column is named by its title in the lists, in any letter case (FileName, Title, Artist, Album, Year, Comment, Track, Genre, FilePath, TagInfo, FileSize, HeaderPosition, Length, MPEGVersion, Bitrate, Frequency, Mode, Frames, CRC, Copyright, Original, Emphasis, Lyrics, Picture, Status), or path. A word whose part before &apos;:&apos; holds anything but letters, such as 12:30, is an ordinary word. Words and columns read the list the command works on (--v1 or --v2). A malformed filter is refused with its reason and exit status 2; nothing is done.</source>
        <translation>Ein Filter wählt die Dateien, die ein Befehl auflistet oder bearbeitet, so wie die Filterzeile des Fensters die Zeilen wählt, die es zeigt. Nebeneinander stehende Ausdrücke müssen alle zutreffen. Eine Spalte wird mit ihrem Titel in den Listen benannt, in beliebiger Groß-/Kleinschreibung (FileName, Title, Artist, Album, Year, Comment, Track, Genre, FilePath, TagInfo, FileSize, HeaderPosition, Length, MPEGVersion, Bitrate, Frequency, Mode, Frames, CRC, Copyright, Original, Emphasis, Lyrics, Picture, Status), oder mit path. Ein Wort, dessen Teil vor &apos;:&apos; etwas anderes als Buchstaben enthält, etwa 12:30, ist ein gewöhnliches Wort. Wörter und Spalten lesen die Liste, mit der der Befehl arbeitet (--v1 oder --v2). Ein fehlerhafter Filter wird mit seinem Grund und dem Rückgabewert 2 abgelehnt; es wird nichts getan.</translation>
    </message>
    <message>
        <source>usage: quorvel-cli COMMAND --filter EXPR PATH...</source>
        <translation>Aufruf: quorvel-cli COMMAND --filter EXPR PATH...</translation>
    </message>
    <message>
        <source>examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>usage: quorvel-cli %1</source>
        <translation>Aufruf: quorvel-cli %1</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; takes no value</source>
        <translation>Option &apos;--%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a value</source>
        <translation>Option &apos;--%1&apos; braucht einen Wert</translation>
    </message>
</context>
<context>
    <name>CliSettings</name>
    <message>
        <source>Invalid Format: %1 (in the chosen %2 format &apos;%3&apos; of the settings file; &apos;%4&apos; is used instead)</source>
        <translation>Ungültiges Format: %1 (im gewählten %2 &apos;%3&apos; der Einstellungsdatei; stattdessen wird &apos;%4&apos; verwendet)</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>Dateinamenformat</translation>
    </message>
    <message>
        <source>directory</source>
        <translation>Verzeichnisformat</translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <source>commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>&apos;quorvel-cli COMMAND --help&apos; describes a command, &apos;quorvel-cli help filter&apos; the language of --filter.</source>
        <translation>&apos;quorvel-cli COMMAND --help&apos; beschreibt einen Befehl, &apos;quorvel-cli help filter&apos; die Sprache von --filter.</translation>
    </message>
    <message>
        <source>no help for &apos;%1&apos;; try &apos;quorvel-cli help filter&apos; or a command</source>
        <translation>keine Hilfe zu &apos;%1&apos;; versuchen Sie &apos;quorvel-cli help filter&apos; oder einen Befehl</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>list [-r|--recursive] [--v2] [--columns TITLE,...] [--json] [--filter EXPR] [--v1-codepage NAME] [--reads N] [--settings FILE] FOLDER   print the rows of a folder&apos;s ID3v1.1 (or ID3v2.x) list</source>
        <translation>list [-r|--recursive] [--v2] [--columns TITLE,...] [--json] [--filter EXPR] [--v1-codepage NAME] [--reads N] [--settings FILE] FOLDER   die Zeilen der ID3v1.1- (oder ID3v2.x-)Liste eines Ordners ausgeben</translation>
    </message>
</context>
<context>
    <name>CmdCopy</name>
    <message>
        <source>give either --v1-to-v2 or --v2-to-v1</source>
        <translation>geben Sie entweder --v1-to-v2 oder --v2-to-v1 an</translation>
    </message>
    <message>
        <source>--fields takes title,artist,album,year,comment,genre,track</source>
        <translation>--fields nimmt title,artist,album,year,comment,genre,track</translation>
    </message>
</context>
<context>
    <name>CmdExport</name>
    <message>
        <source>give the export file with -o FILE.txt</source>
        <translation>geben Sie die Exportdatei mit -o FILE.txt an</translation>
    </message>
    <message>
        <source>--columns takes column titles such as FileName,Title</source>
        <translation>--columns nimmt Spaltentitel wie FileName,Title</translation>
    </message>
    <message>
        <source>Nothing exported</source>
        <translation>Nichts exportiert</translation>
    </message>
    <message>
        <source>Exported %1 Files to %2</source>
        <translation>%1 Dateien nach %2 exportiert</translation>
    </message>
</context>
<context>
    <name>CmdFixEncoding</name>
    <message>
        <source>; ID3v1 stays as it is: read it with --v1-codepage %1</source>
        <translation>; ID3v1 bleibt, wie es ist: Lesen Sie es mit --v1-codepage %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page Qt&apos;s converters know, such as windows-1251, koi8-r or shift_jis</source>
        <translation>&apos;%1&apos; ist keine Codepage, die Qts Konverter kennen, wie windows-1251, koi8-r oder shift_jis</translation>
    </message>
</context>
<context>
    <name>CmdLookup</name>
    <message>
        <source>&apos;%1&apos; is no http or https address</source>
        <translation>&apos;%1&apos; ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>give --artist or --album, or files whose tags name them</source>
        <translation>geben Sie --artist oder --album an, oder Dateien, deren Tags sie nennen</translation>
    </message>
    <message>
        <source>%1  %2  %3 - %4  %5  %6 tracks</source>
        <translation>%1  %2  %3 - %4  %5  %6 Titel</translation>
    </message>
    <message>
        <source>%1 releases found for %2</source>
        <translation>%1 Veröffentlichungen gefunden für %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no MusicBrainz release id</source>
        <translation>&apos;%1&apos; ist keine MusicBrainz-ID einer Veröffentlichung</translation>
    </message>
    <message>
        <source>%1 --no-cover applies the release without its cover.</source>
        <translation>%1 --no-cover wendet die Veröffentlichung ohne ihr Titelbild an.</translation>
    </message>
    <message>
        <source>The Cover Art Archive has no front cover of this release; no cover is written.</source>
        <translation>Das Cover Art Archive hat kein Titelbild dieser Veröffentlichung; es wird kein Titelbild geschrieben.</translation>
    </message>
    <message>
        <source>Release: %1 - %2%3, %4 tracks</source>
        <translation>Veröffentlichung: %1 - %2%3, %4 Titel</translation>
    </message>
    <message>
        <source>No file was matched: the files have neither track numbers nor titles to go by, and %1 files are no order for %2 tracks.</source>
        <translation>Keine Datei wurde zugeordnet: Die Dateien haben weder Titelnummern noch Titel als Anhaltspunkt, und %1 Dateien ergeben keine Reihenfolge für %2 Titel.</translation>
    </message>
    <message>
        <source>Matched %1 of %2 files by %3.</source>
        <translation>%1 von %2 Dateien nach %3 zugeordnet.</translation>
    </message>
    <message>
        <source>give either --release ID or --search</source>
        <translation>geben Sie entweder --release ID oder --search an</translation>
    </message>
    <message>
        <source>--search writes nothing; it takes no cover or --dry-run options</source>
        <translation>--search schreibt nichts; es nimmt keine Titelbild-Optionen und kein --dry-run</translation>
    </message>
    <message>
        <source>--artist and --album go with --search</source>
        <translation>--artist und --album gehören zu --search</translation>
    </message>
    <message>
        <source>give --no-cover or --replace-cover, not both</source>
        <translation>geben Sie --no-cover oder --replace-cover an, nicht beides</translation>
    </message>
    <message>
        <source>give the files of the release</source>
        <translation>geben Sie die Dateien der Veröffentlichung an</translation>
    </message>
</context>
<context>
    <name>CmdLyrics</name>
    <message>
        <source>give either --file F or --remove</source>
        <translation>geben Sie entweder --file F oder --remove an</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CmdPicture</name>
    <message>
        <source>give the picture with --file F, or --from-folder or --extract</source>
        <translation>geben Sie das Bild mit --file F an, oder --from-folder oder --extract</translation>
    </message>
    <message>
        <source>--type and --description go with --file</source>
        <translation>--type und --description gehören zu --file</translation>
    </message>
    <message>
        <source>a picture type is a number from 0 to 20</source>
        <translation>ein Bildtyp ist eine Zahl von 0 bis 20</translation>
    </message>
    <message>
        <source>the picture file is empty</source>
        <translation>die Bilddatei ist leer</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CmdRemove</name>
    <message>
        <source>give one of --v1, --v2, --lyrics, --pictures, --non-id3</source>
        <translation>geben Sie eines von --v1, --v2, --lyrics, --pictures, --non-id3 an</translation>
    </message>
</context>
<context>
    <name>CmdRename</name>
    <message>
        <source>--lead-zero takes two prefixes of at most 3 characters: P1,P2</source>
        <translation>--lead-zero nimmt zwei Präfixe von höchstens 3 Zeichen: P1,P2</translation>
    </message>
</context>
<context>
    <name>CmdUndo</name>
    <message>
        <source>batch %1: &quot;%2&quot; of %3, %4 file(s)</source>
        <translation>Stapel %1: „%2“ vom %3, %4 Datei(en)</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <source>give --list or --batch, not both</source>
        <translation>geben Sie --list oder --batch an, nicht beides</translation>
    </message>
    <message>
        <source>--batch takes no paths</source>
        <translation>--batch nimmt keine Pfade</translation>
    </message>
    <message>
        <source>--batch takes a batch number, as --list shows it</source>
        <translation>--batch nimmt eine Stapelnummer, wie --list sie zeigt</translation>
    </message>
    <message>
        <source>the undo journal holds no batch %1</source>
        <translation>das Rückgängig-Journal enthält keinen Stapel %1</translation>
    </message>
    <message>
        <source>Undoing %1</source>
        <translation>Mache rückgängig: %1</translation>
    </message>
</context>
<context>
    <name>CmdWrite</name>
    <message>
        <source>an ID3v1.1 track is a number from 0 to 255</source>
        <translation>eine ID3v1.1-Titelnummer ist eine Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ID3v1.1 genre</source>
        <translation>&apos;%1&apos; ist kein ID3v1.1-Genre</translation>
    </message>
    <message>
        <source>give at least one field to write</source>
        <translation>geben Sie mindestens ein zu schreibendes Feld an</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>--columns needs a list of column titles</source>
        <translation>--columns braucht eine Liste von Spaltentiteln</translation>
    </message>
    <message>
        <source>--v1-codepage needs a code page, such as windows-1251</source>
        <translation>--v1-codepage braucht eine Codepage, etwa windows-1251</translation>
    </message>
    <message>
        <source>--reads needs a number of files to read at once</source>
        <translation>--reads braucht die Zahl der gleichzeitig zu lesenden Dateien</translation>
    </message>
    <message>
        <source>--reads takes a number from 1 to 256</source>
        <translation>--reads nimmt eine Zahl von 1 bis 256</translation>
    </message>
    <message>
        <source>--settings needs a settings file</source>
        <translation>--settings braucht eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>--filter needs a filter, such as &apos;year:&lt;1990&apos;</source>
        <translation>--filter braucht einen Filter, etwa &apos;year:&lt;1990&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>only one folder can be listed</source>
        <translation>es kann nur ein Ordner aufgelistet werden</translation>
    </message>
    <message>
        <source>malformed filter: %1 (in --filter &apos;%2&apos;)</source>
        <translation>fehlerhafter Filter: %1 (in --filter &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>kein Ordner angegeben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a code page Qt&apos;s converters know, such as windows-1251, koi8-r or shift_jis</source>
        <translation>&apos;%1&apos; ist keine Codepage, die Qts Konverter kennen, wie windows-1251, koi8-r oder shift_jis</translation>
    </message>
    <message>
        <source>unknown column &apos;%1&apos;; the columns are: %2</source>
        <translation>unbekannte Spalte &apos;%1&apos;; die Spalten sind: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot read folder &apos;%1&apos;</source>
        <translation>Ordner &apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>interrupted after %1 of %2 files</source>
        <translation>unterbrochen nach %1 von %2 Dateien</translation>
    </message>
</context>
<context>
    <name>OperationName</name>
    <message>
        <source>Would rename</source>
        <translation>Umzubenennen</translation>
    </message>
    <message>
        <source>Would move</source>
        <translation>Zu verschieben</translation>
    </message>
    <message>
        <source>Would clean the names of</source>
        <translation>Namen zu bereinigen</translation>
    </message>
    <message>
        <source>Would tag</source>
        <translation>Zu taggen</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message numerus="yes">
        <source> %1 of %n Files</source>
        <translation>
            <numerusform> %1 von %n Datei</numerusform>
            <numerusform> %1 von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source> %1 left</source>
        <translation> noch %1</translation>
    </message>
    <message numerus="yes">
        <source>Status: %1 of %n Files</source>
        <translation>
            <numerusform>Status: %1 von %n Datei</numerusform>
            <numerusform>Status: %1 von %n Dateien</numerusform>
        </translation>
    </message>
</context>
</TS>
