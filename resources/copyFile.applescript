-- Copies each source file over its destination, asking for an administrator's
-- password when the bundle's folder is not writable. The parameters come in pairs:
-- source, destination, as shell-quoted POSIX paths. Returns "" on success, else the
-- error text.
on run argv
	set commandText to ""
	repeat with i from 1 to (count of argv) by 2
		set commandText to commandText & "/bin/cp -f " & (item i of argv) & " " & (item (i + 1) of argv) & "; "
	end repeat
	try
		do shell script commandText with administrator privileges
		return ""
	on error errorText
		return errorText
	end try
end run
