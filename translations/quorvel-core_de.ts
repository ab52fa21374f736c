<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplyMove</name>
    <message>
        <source>The tags gave no name for this file; it keeps its name.</source>
        <translation>Die Tags ergaben keinen Namen für diese Datei; sie behält ihren Namen.</translation>
    </message>
    <message>
        <source>%1 cannot take the name %2, which another file has</source>
        <translation>%1 kann den Namen %2 nicht erhalten, den eine andere Datei trägt</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>A file whose name another file of the batch took could not be renamed and was left as %1</source>
        <translation>Eine Datei, deren Namen eine andere Datei des Stapels erhielt, konnte nicht umbenannt werden und blieb als %1 zurück</translation>
    </message>
</context>
<context>
    <name>BatchFrame</name>
    <message>
        <source>No items were selected!</source>
        <translation>Es wurden keine Einträge ausgewählt!</translation>
    </message>
</context>
<context>
    <name>BatchMessages</name>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1 (%2 Dateien)</translation>
    </message>
</context>
<context>
    <name>DirectoryFormatParser</name>
    <message>
        <source>the fixed folders &apos;%1&apos; hold &apos;%2&apos;, which a folder name can&apos;t contain (any of %3)</source>
        <translation>die festen Ordner „%1“ enthalten „%2“, was ein Ordnername nicht enthalten darf (eines von %3)</translation>
    </message>
    <message>
        <source>in the folder &apos;%1&apos;: %2</source>
        <translation>im Ordner „%1“: %2</translation>
    </message>
</context>
<context>
    <name>ErrorStatus</name>
    <message>
        <source>This is not a regular file (a folder, a FIFO or a device); it was not opened.</source>
        <translation>Dies ist keine reguläre Datei (ein Ordner, ein FIFO oder ein Gerät); sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source> The folder %1 cannot take a new file beside the one written.</source>
        <translation> Im Ordner %1 kann neben der geschriebenen Datei keine neue angelegt werden.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Es ist kein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>file was not found.</source>
        <translation>Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>All or part of the path of file is invalid.</source>
        <translation>Der Pfad der Datei ist ganz oder teilweise ungültig.</translation>
    </message>
    <message>
        <source>The number of simultaneously open files is too large.</source>
        <translation>Es sind zu viele Dateien gleichzeitig geöffnet.</translation>
    </message>
    <message>
        <source>Access to file was denied.</source>
        <translation>Der Zugriff auf die Datei wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was used.</source>
        <translation>Ein ungültiger Dateideskriptor wurde verwendet.</translation>
    </message>
    <message>
        <source>The current working directory cannot be removed.</source>
        <translation>Das aktuelle Arbeitsverzeichnis kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>There are no more directory entries.</source>
        <translation>Es gibt keine weiteren Verzeichniseinträge.</translation>
    </message>
    <message>
        <source>Error setting the file pointer on file.</source>
        <translation>Fehler beim Setzen der Dateiposition.</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing file.</source>
        <translation>Beim Zugriff auf die Datei wurde ein Hardware-E/A-Fehler gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing file.</source>
        <translation>Beim Zugriff auf die Datei ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing file.</source>
        <translation>Beim Zugriff auf die Datei ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing file.</source>
        <translation>Datenträger voll beim Zugriff auf die Datei.</translation>
    </message>
    <message>
        <source>An attempt was made to access file past its end.</source>
        <translation>Es wurde versucht, über das Ende der Datei hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>file was changed by another program.</source>
        <translation>Datei wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing file.</source>
        <translation>Beim Zugriff auf die Datei ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>FilenameFormatParser</name>
    <message>
        <source>&apos;%1&apos; is not a placeholder; the placeholders are %2</source>
        <translation>„%1“ ist kein Platzhalter; die Platzhalter sind %2</translation>
    </message>
    <message>
        <source>the format is empty; it needs a placeholder such as &lt;Artist&gt;</source>
        <translation>das Format ist leer; es braucht einen Platzhalter wie &lt;Artist&gt;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no placeholder; the placeholders are %2</source>
        <translation>„%1“ enthält keinen Platzhalter; die Platzhalter sind %2</translation>
    </message>
    <message>
        <source>the &apos;&lt;&apos; at character %1 is not closed by &apos;&gt;&apos;</source>
        <translation>das „&lt;“ bei Zeichen %1 wird nicht durch „&gt;“ geschlossen</translation>
    </message>
    <message>
        <source>the &apos;&gt;&apos; at character %1 closes no placeholder</source>
        <translation>das „&gt;“ bei Zeichen %1 schließt keinen Platzhalter</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; holds &apos;%3&apos; at character %4, which a file or folder name can&apos;t contain (any of %5)</source>
        <translation>%1 „%2“ enthält bei Zeichen %4 „%3“, was ein Datei- oder Ordnername nicht enthalten darf (eines von %5)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; at character %3 cannot be used</source>
        <translation>%1 „%2“ bei Zeichen %3 kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>the text before the first placeholder</source>
        <translation>der Text vor dem ersten Platzhalter</translation>
    </message>
    <message>
        <source>the text after the last placeholder</source>
        <translation>der Text nach dem letzten Platzhalter</translation>
    </message>
    <message>
        <source>there is no separator between &apos;%1&apos; and &apos;%2&apos; at character %3; placeholders need a text between them such as &apos; - &apos;</source>
        <translation>zwischen „%1“ und „%2“ bei Zeichen %3 steht kein Trenner; zwischen Platzhaltern muss ein Text stehen, etwa „ - “</translation>
    </message>
    <message>
        <source>the separator after &apos;%1&apos;</source>
        <translation>der Trenner nach „%1“</translation>
    </message>
</context>
<context>
    <name>FolderCovers</name>
    <message>
        <source>There is no cover picture beside the file; it was left alone.</source>
        <translation>Neben der Datei liegt kein Coverbild; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The cover picture %1 is larger than 16 MiB; the file was left alone.</source>
        <translation>Das Coverbild %1 ist größer als 16 MiB; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The cover picture %1 is no JPEG or PNG image; the file was left alone.</source>
        <translation>Das Coverbild %1 ist kein JPEG- oder PNG-Bild; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>front cover from %1%2</source>
        <translation>Titelbild aus %1%2</translation>
    </message>
    <message>
        <source> (replacing the one it has)</source>
        <translation> (ersetzt das vorhandene)</translation>
    </message>
    <message>
        <source>The file has no front cover to extract.</source>
        <translation>Die Datei hat kein Titelbild zum Extrahieren.</translation>
    </message>
    <message>
        <source>The file&apos;s front cover is no JPEG or PNG image; it was not extracted.</source>
        <translation>Das Titelbild der Datei ist kein JPEG- oder PNG-Bild; es wurde nicht extrahiert.</translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation>nichts zu schreiben</translation>
    </message>
    <message>
        <source>%1 from its front cover</source>
        <translation>%1 aus ihrem Titelbild</translation>
    </message>
    <message>
        <source>%1 was there already and was kept as it is.</source>
        <translation>%1 war bereits vorhanden und wurde unverändert behalten.</translation>
    </message>
    <message>
        <source>Wrote the front cover to %1</source>
        <translation>Titelbild nach %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>Id3v1</name>
    <message>
        <source>The comment was cut to 28 characters to make room for the track.</source>
        <translation>Der Kommentar wurde auf 28 Zeichen gekürzt, um Platz für die Titelnummer zu schaffen.</translation>
    </message>
</context>
<context>
    <name>Id3v2</name>
    <message>
        <source>The ID3v2 tag is damaged (its header is broken or passes the end of the file).</source>
        <translation>Das ID3v2-Tag ist beschädigt (sein Kopf ist defekt oder reicht über das Dateiende hinaus).</translation>
    </message>
    <message>
        <source>The ID3v2 tag&apos;s header gives a size that runs into the audio or into a tag behind it.</source>
        <translation>Der Kopf des ID3v2-Tags gibt eine Größe an, die in die Audiodaten oder in ein Tag dahinter reicht.</translation>
    </message>
    <message>
        <source>The ID3v2 tag&apos;s header gives a size that runs into a tag behind the audio, and where the tag&apos;s frames end cannot be told.</source>
        <translation>Der Kopf des ID3v2-Tags gibt eine Größe an, die in ein Tag hinter den Audiodaten reicht, und wo die Frames des Tags enden, lässt sich nicht feststellen.</translation>
    </message>
    <message>
        <source>The track &quot;%1&quot; is not a number or a number/total such as 3 or 3/12.</source>
        <translation>Die Titelnummer „%1“ ist keine Zahl und keine Angabe Nummer/Gesamtzahl wie 3 oder 3/12.</translation>
    </message>
    <message>
        <source>The year &quot;%1&quot; is not a year or a date such as 2004 or 2004-05-06.</source>
        <translation>Das Jahr „%1“ ist kein Jahr und kein Datum wie 2004 oder 2004-05-06.</translation>
    </message>
    <message>
        <source>An ID3v2.3 tag cannot hold the date &quot;%1&quot;: it keeps a year, or a year with day and month, and a time of hours and minutes.</source>
        <translation>Ein ID3v2.3-Tag kann das Datum „%1“ nicht aufnehmen: Es speichert ein Jahr oder ein Jahr mit Tag und Monat sowie eine Uhrzeit aus Stunden und Minuten.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A front cover the file had already was kept.</source>
        <translation>Ein bereits vorhandenes Titelbild der Datei wurde behalten.</translation>
    </message>
    <message>
        <source> Nothing was removed.</source>
        <translation> Es wurde nichts entfernt.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>InterruptedBatches</name>
    <message>
        <source>An interrupted batch was settled: %1 file(s) put back as they were, %2 temporary file(s) removed or put back.</source>
        <translation>Ein unterbrochener Stapel wurde bereinigt: %1 Datei(en) wiederhergestellt, %2 temporäre Datei(en) entfernt oder zurückgelegt.</translation>
    </message>
</context>
<context>
    <name>Lookup</name>
    <message>
        <source>The lookup was stopped.</source>
        <translation>Die Abfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 has the address %2, which is no http or https address.</source>
        <translation>%1 hat die Adresse %2, die keine http- oder https-Adresse ist.</translation>
    </message>
    <message>
        <source>%1 sent the lookup to %2, which is no http or https address of the same safety; it was not followed.</source>
        <translation>%1 leitete die Abfrage nach %2 um, die keine http- oder https-Adresse gleicher Sicherheit ist; der Umleitung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>%1 redirected the lookup more than %2 times.</source>
        <translation>%1 hat die Abfrage mehr als %2-mal umgeleitet.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB; it was not used.</source>
        <translation>%1 sandte eine Antwort größer als %2 MiB; sie wurde nicht verwendet.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The answer of %1 broke off: %2</source>
        <translation>Die Antwort (%1) brach ab: %2</translation>
    </message>
    <message>
        <source>%1 sent a redirect without a usable address.</source>
        <translation>%1 sandte eine Umleitung ohne brauchbare Adresse.</translation>
    </message>
    <message>
        <source>MusicBrainz answered with HTTP status %1%2.</source>
        <translation>MusicBrainz antwortete mit HTTP-Status %1%2.</translation>
    </message>
    <message>
        <source>MusicBrainz is busy (HTTP status 503, %1 times); try again later.</source>
        <translation>MusicBrainz ist ausgelastet (HTTP-Status 503, %1-mal); versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>MusicBrainz is busy and asks to wait %1 seconds; try again later.</source>
        <translation>MusicBrainz ist ausgelastet und bittet, %1 Sekunden zu warten; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>MusicBrainz is busy; asking again in %1 seconds.</source>
        <translation>MusicBrainz ist ausgelastet; neue Anfrage in %1 Sekunden.</translation>
    </message>
    <message>
        <source>MusicBrainz found no release search here.</source>
        <translation>MusicBrainz bietet hier keine Veröffentlichungssuche an.</translation>
    </message>
    <message>
        <source>MusicBrainz has no release %1.</source>
        <translation>MusicBrainz kennt keine Veröffentlichung %1.</translation>
    </message>
    <message>
        <source>The Cover Art Archive sent a front cover that is no JPEG or PNG image.</source>
        <translation>Das Cover Art Archive sandte ein Titelbild, das kein JPEG- oder PNG-Bild ist.</translation>
    </message>
    <message>
        <source>The Cover Art Archive answered with HTTP status %1.</source>
        <translation>Das Cover Art Archive antwortete mit HTTP-Status %1.</translation>
    </message>
    <message>
        <source>disc %1 track %2 &quot;%3&quot;</source>
        <translation>CD %1 Titel %2 „%3“</translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <translation>Titel %1 „%2“</translation>
    </message>
    <message>
        <source>No track of the release matches this file; it was left alone.</source>
        <translation>Kein Titel der Veröffentlichung passt zu dieser Datei; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>front cover</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>front cover unless it has one</source>
        <translation>Titelbild, falls noch keines vorhanden</translation>
    </message>
    <message>
        <source>disc and track numbers</source>
        <translation>CD- und Titelnummern</translation>
    </message>
    <message>
        <source>titles and play times</source>
        <translation>Titel und Spielzeiten</translation>
    </message>
    <message>
        <source>file order</source>
        <translation>Dateireihenfolge</translation>
    </message>
    <message>
        <source>choice</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
</context>
<context>
    <name>MisencodingHint</name>
    <message>
        <source>text looks written in %1; see Tools &gt; Repair Text Encodings</source>
        <translation>Text scheint in %1 geschrieben; siehe Extras &gt; Textkodierungen reparieren</translation>
    </message>
</context>
<context>
    <name>NamingMessages</name>
    <message>
        <source>Invalid Format</source>
        <translation>Ungültiges Format</translation>
    </message>
    <message>
        <source>A Null(empty) Separator has been used</source>
        <translation>Ein leerer Trenner wurde verwendet</translation>
    </message>
    <message>
        <source>a file or folder name can&apos;t contain any of the following \/:*?&lt;&gt;|&quot;</source>
        <translation>ein Datei- oder Ordnername darf keines der folgenden Zeichen enthalten: \/:*?&lt;&gt;|&quot;</translation>
    </message>
    <message>
        <source>a file or folder name can&apos;t contain any of the following /:*?&lt;&gt;|&quot;</source>
        <translation>ein Datei- oder Ordnername darf keines der folgenden Zeichen enthalten: /:*?&lt;&gt;|&quot;</translation>
    </message>
    <message>
        <source>Error in custom format tagging</source>
        <translation>Fehler beim Taggen nach eigenem Format</translation>
    </message>
    <message>
        <source>Error in Renaming</source>
        <translation>Fehler beim Umbenennen</translation>
    </message>
</context>
<context>
    <name>NamingOperations</name>
    <message>
        <source>The file name does not match the filename format.</source>
        <translation>Der Dateiname passt nicht zum Dateinamenformat.</translation>
    </message>
    <message>
        <source>The directory format gives no values for this file: its folders are not below the format&apos;s root folder or do not match its levels.</source>
        <translation>Das Verzeichnisformat ergibt keine Werte für diese Datei: Ihre Ordner liegen nicht unter dem Wurzelordner des Formats oder passen nicht zu seinen Ebenen.</translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation>nichts zu schreiben</translation>
    </message>
</context>
<context>
    <name>OperationName</name>
    <message>
        <source>Tagged Picture from Folder</source>
        <translation>Bild aus dem Ordner geschrieben</translation>
    </message>
    <message>
        <source>Extracted Front Cover</source>
        <translation>Titelbild extrahiert</translation>
    </message>
    <message>
        <source>Tagged using Filename &amp; Directory Format</source>
        <translation>Getaggt nach Dateinamen- und Verzeichnisformat</translation>
    </message>
    <message>
        <source>Tagged using Filename Format</source>
        <translation>Getaggt nach Dateinamenformat</translation>
    </message>
    <message>
        <source>Tagged using Directory Format</source>
        <translation>Getaggt nach Verzeichnisformat</translation>
    </message>
    <message>
        <source>Renamed using Filename &amp; Directory Format</source>
        <translation>Umbenannt nach Dateinamen- und Verzeichnisformat</translation>
    </message>
    <message>
        <source>Renamed using Filename Format</source>
        <translation>Umbenannt nach Dateinamenformat</translation>
    </message>
    <message>
        <source>Renamed using Directory Format</source>
        <translation>Umbenannt nach Verzeichnisformat</translation>
    </message>
    <message>
        <source>Mass Tagged</source>
        <translation>Tags geschrieben</translation>
    </message>
    <message>
        <source>Tagged Lyrics</source>
        <translation>Liedtext geschrieben</translation>
    </message>
    <message>
        <source>Tagged Picture</source>
        <translation>Bild geschrieben</translation>
    </message>
    <message>
        <source>Removed All Tags</source>
        <translation>Alle Tags entfernt</translation>
    </message>
    <message>
        <source>Removed All Lyrics</source>
        <translation>Alle Liedtexte entfernt</translation>
    </message>
    <message>
        <source>Removed All Pictures</source>
        <translation>Alle Bilder entfernt</translation>
    </message>
    <message>
        <source>Removed All Non-ID3 Tags</source>
        <translation>Alle Nicht-ID3-Tags entfernt</translation>
    </message>
    <message>
        <source>Cleaned ID3v1.1 Tags</source>
        <translation>ID3v1.1-Tags bereinigt</translation>
    </message>
    <message>
        <source>Copied Tags</source>
        <translation>Tags kopiert</translation>
    </message>
    <message>
        <source>Synchronized Tags</source>
        <translation>Tags abgeglichen</translation>
    </message>
    <message>
        <source>Corrected Case of Tags</source>
        <translation>Groß-/Kleinschreibung der Tags korrigiert</translation>
    </message>
    <message>
        <source>Cleaned Filename</source>
        <translation>Dateinamen bereinigt</translation>
    </message>
    <message>
        <source>Created Directories</source>
        <translation>Verzeichnisse erstellt</translation>
    </message>
    <message>
        <source>Repaired Text Encodings</source>
        <translation>Textkodierungen repariert</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Einlesen</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Looked Up Album</source>
        <translation>Album nachgeschlagen</translation>
    </message>
    <message>
        <source>Removed Picture</source>
        <translation>Bild entfernt</translation>
    </message>
</context>
<context>
    <name>ParkingName</name>
    <message>
        <source>A rename was interrupted: this file was moved aside from the name &quot;%1&quot;; rename it again to finish.</source>
        <translation>Eine Umbenennung wurde unterbrochen: Diese Datei wurde vom Namen „%1“ beiseitegelegt; benennen Sie sie erneut um, um den Vorgang abzuschließen.</translation>
    </message>
</context>
<context>
    <name>PlanReview</name>
    <message>
        <source>a file of the new name exists</source>
        <translation>eine Datei mit dem neuen Namen existiert</translation>
    </message>
    <message>
        <source>a folder of the new path cannot be made: a file has its name</source>
        <translation>ein Ordner des neuen Pfads kann nicht angelegt werden: eine Datei trägt seinen Namen</translation>
    </message>
    <message>
        <source>the tags give no name for this format</source>
        <translation>die Tags ergeben für dieses Format keinen Namen</translation>
    </message>
    <message>
        <source>the new name is too long</source>
        <translation>der neue Name ist zu lang</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 files would get this name</source>
        <translation>%1 Dateien würden diesen Namen erhalten</translation>
    </message>
</context>
<context>
    <name>ReleaseJson</name>
    <message>
        <source>The MusicBrainz answer is not usable: %1.</source>
        <translation>Die Antwort von MusicBrainz ist nicht verwendbar: %1.</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>sie ist kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>sie ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <translation>%1 hat kein „%2“</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is not a text</source>
        <translation>%1 hat ein „%2“, das kein Text ist</translation>
    </message>
    <message>
        <source>%1 has the id &quot;%2&quot;, which is no MusicBrainz id</source>
        <translation>%1 hat die ID „%2“, die keine MusicBrainz-ID ist</translation>
    </message>
    <message>
        <source>%1 has no usable &quot;%2&quot;</source>
        <translation>%1 hat kein brauchbares „%2“</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot; list</source>
        <translation>%1 hat keine Liste „%2“</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 has an empty artist credit</source>
        <translation>%1 hat eine leere Künstlerangabe</translation>
    </message>
    <message>
        <source>%1&apos;s artist credit</source>
        <translation>die Künstlerangabe von %1</translation>
    </message>
    <message>
        <source>%1 has an artist credit that is not a list</source>
        <translation>%1 hat eine Künstlerangabe, die keine Liste ist</translation>
    </message>
    <message>
        <source>%1&apos;s recording</source>
        <translation>die Aufnahme von %1</translation>
    </message>
    <message>
        <source>%1 has a length that is not a number</source>
        <translation>%1 hat eine Länge, die keine Zahl ist</translation>
    </message>
    <message>
        <source>%1 counts %2 tracks but lists %3</source>
        <translation>%1 zählt %2 Titel, führt aber %3 auf</translation>
    </message>
    <message>
        <source>track %1 of %2</source>
        <translation>Titel %1 von %2</translation>
    </message>
    <message>
        <source>%1 lists track %2 twice</source>
        <translation>%1 führt Titel %2 doppelt auf</translation>
    </message>
    <message>
        <source>the release</source>
        <translation>die Veröffentlichung</translation>
    </message>
    <message>
        <source>it is the release %1, not %2</source>
        <translation>sie ist die Veröffentlichung %1, nicht %2</translation>
    </message>
    <message>
        <source>the release has no artist credit</source>
        <translation>die Veröffentlichung hat keine Künstlerangabe</translation>
    </message>
    <message>
        <source>the release&apos;s release group</source>
        <translation>die Veröffentlichungsgruppe der Veröffentlichung</translation>
    </message>
    <message>
        <source>the release group</source>
        <translation>die Veröffentlichungsgruppe</translation>
    </message>
    <message>
        <source>the release has no media</source>
        <translation>die Veröffentlichung hat keine Medien</translation>
    </message>
    <message>
        <source>medium %1</source>
        <translation>Medium %1</translation>
    </message>
    <message>
        <source>the release lists disc %1 twice</source>
        <translation>die Veröffentlichung führt CD %1 doppelt auf</translation>
    </message>
    <message>
        <source>the release has no tracks</source>
        <translation>die Veröffentlichung hat keine Titel</translation>
    </message>
    <message>
        <source>the search</source>
        <translation>die Suche</translation>
    </message>
    <message>
        <source>release %1 of the search</source>
        <translation>Veröffentlichung %1 der Suche</translation>
    </message>
</context>
<context>
    <name>RenameToName</name>
    <message>
        <source>A file name cannot be empty.</source>
        <translation>Ein Dateiname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name.</source>
        <translation>„%1“ kann kein Dateiname sein.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;: the file would move to another folder. Use Create Directory to move files.</source>
        <translation>Ein Dateiname darf kein „/“ enthalten: Die Datei würde in einen anderen Ordner wandern. Verwenden Sie „Verzeichnisse erstellen“, um Dateien zu verschieben.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message numerus="yes">
        <source>Status: %1 %2 of %n Files</source>
        <translation>
            <numerusform>Status: %1: %2 von %n Datei</numerusform>
            <numerusform>Status: %1: %2 von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source> - none succeeded</source>
        <translation> – keine erfolgreich</translation>
    </message>
    <message numerus="yes">
        <source>Status: %n Files</source>
        <translation>
            <numerusform>Status: %n Datei</numerusform>
            <numerusform>Status: %n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Verschieben über Gerätegrenzen hinweg nicht möglich</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Verzeichnis ist nicht leer</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei ist in Benutzung</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Dateizugriff</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Speicher kann nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht vorhanden</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Wert zu groß für den Datentyp</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>Illegal seek</source>
        <translation>Ungültige Positionierung</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Systemaufruf unterbrochen</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Vorgang nicht unterstützt</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Funktion nicht implementiert</translation>
    </message>
</context>
<context>
    <name>TagOperations</name>
    <message>
        <source>The file has no ID3v1.1 tag to copy from; nothing was copied.</source>
        <translation>Die Datei hat kein ID3v1.1-Tag, aus dem kopiert werden kann; es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source> Nothing was copied.</source>
        <translation> Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The file has no ID3v2 tag to copy from; nothing was copied.</source>
        <translation>Die Datei hat kein ID3v2-Tag, aus dem kopiert werden kann; es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source> Nothing was synchronized.</source>
        <translation> Es wurde nichts abgeglichen.</translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation>nichts zu schreiben</translation>
    </message>
</context>
<context>
    <name>TagRemoval</name>
    <message>
        <source> Nothing was removed.</source>
        <translation> Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>The file holds nothing but its ID3v2 tag; nothing was removed.</source>
        <translation>Die Datei enthält nichts außer ihrem ID3v2-Tag; es wurde nichts entfernt.</translation>
    </message>
</context>
<context>
    <name>TagWriter</name>
    <message>
        <source>Please enter an integer between 0 and 255.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen 0 und 255 ein.</translation>
    </message>
</context>
<context>
    <name>TrackFilter</name>
    <message>
        <source>&apos;)&apos; has no &apos;(&apos; before it</source>
        <translation>vor „)“ steht kein „(“</translation>
    </message>
    <message>
        <source>&apos;|&apos; needs a term on each side</source>
        <translation>„|“ braucht auf beiden Seiten einen Ausdruck</translation>
    </message>
    <message>
        <source>&apos;()&apos; holds no term</source>
        <translation>„()“ enthält keinen Ausdruck</translation>
    </message>
    <message>
        <source>&apos;(&apos; is not closed</source>
        <translation>„(“ wird nicht geschlossen</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>ein Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a column; the columns are %2</source>
        <translation>„%1“ ist keine Spalte; die Spalten sind %2</translation>
    </message>
    <message>
        <source>&apos;missing:&apos; needs a column after it</source>
        <translation>nach „missing:“ muss eine Spalte stehen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a value after it</source>
        <translation>nach „%1“ muss ein Wert stehen</translation>
    </message>
    <message>
        <source>%1 is not a number column; ranges and comparisons take Year, Track, FileSize, HeaderPosition, Bitrate or Frames</source>
        <translation>%1 ist keine Zahlenspalte; Bereiche und Vergleiche gehen mit Year, Track, FileSize, HeaderPosition, Bitrate oder Frames</translation>
    </message>
    <message>
        <source>&apos;has:%1&apos; is unknown; has: takes picture, lyrics, v1 or v2</source>
        <translation>„has:%1“ ist unbekannt; has: nimmt picture, lyrics, v1 oder v2</translation>
    </message>
    <message>
        <source>&apos;%1%2&apos; needs a whole number, not &apos;%3&apos;</source>
        <translation>„%1%2“ braucht eine ganze Zahl, nicht „%3“</translation>
    </message>
    <message>
        <source>&apos;%1..&apos; needs a number on at least one side</source>
        <translation>„%1..“ braucht mindestens auf einer Seite eine Zahl</translation>
    </message>
    <message>
        <source>the range &apos;%1&apos; starts above its end</source>
        <translation>der Bereich „%1“ beginnt über seinem Ende</translation>
    </message>
    <message>
        <source>the regular expression after &apos;%1&apos; is not closed with &apos;/&apos;</source>
        <translation>der reguläre Ausdruck nach „%1“ wird nicht mit „/“ geschlossen</translation>
    </message>
    <message>
        <source>the regular expression after &apos;%1&apos; is longer than %2 characters</source>
        <translation>der reguläre Ausdruck nach „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the regular expression &apos;%1&apos; is malformed: %2</source>
        <translation>der reguläre Ausdruck „%1“ ist fehlerhaft: %2</translation>
    </message>
</context>
<context>
    <name>UndoBatch</name>
    <message>
        <source>changed since the batch</source>
        <translation>seit dem Stapel geändert</translation>
    </message>
    <message>
        <source>no longer exists</source>
        <translation>existiert nicht mehr</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 existiert</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>The last batch is still running; it can be undone once it ends.</source>
        <translation>Der letzte Stapel läuft noch; er kann rückgängig gemacht werden, sobald er endet.</translation>
    </message>
    <message>
        <source>Batch %1 (&quot;%2&quot;) is not undone: batch %3 changed its files since; undo it first.</source>
        <translation>Stapel %1 („%2“) wird nicht rückgängig gemacht: Stapel %3 hat seine Dateien seitdem geändert; machen Sie ihn zuerst rückgängig.</translation>
    </message>
    <message>
        <source>Batch %1 (&quot;%2&quot;) is not undone: batches %3 changed its files since; undo them first.</source>
        <translation>Stapel %1 („%2“) wird nicht rückgängig gemacht: Die Stapel %3 haben seine Dateien seitdem geändert; machen Sie sie zuerst rückgängig.</translation>
    </message>
    <message>
        <source>Undo of &quot;%1&quot;: %2 file(s) put back.</source>
        <translation>Rückgängig gemacht: „%1“, %2 Datei(en) wiederhergestellt.</translation>
    </message>
    <message>
        <source>The undo was stopped; run it again to undo the rest.</source>
        <translation>Das Rückgängigmachen wurde abgebrochen; starten Sie es erneut, um den Rest rückgängig zu machen.</translation>
    </message>
    <message>
        <source>What was put back could not be made durable (%1); the batch stays in the journal, so run Undo again.</source>
        <translation>Das Wiederhergestellte konnte nicht dauerhaft gesichert werden (%1); der Stapel bleibt im Journal, führen Sie „Rückgängig“ also erneut aus.</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>Nicht rückgängig gemacht: %1</translation>
    </message>
</context>
</TS>
